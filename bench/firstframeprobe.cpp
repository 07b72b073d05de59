// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/firstframeprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace wg::bench {

FirstFrameProbe::FirstFrameProbe() { QCoreApplication::instance()->installEventFilter(this); }

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
  if (!seen && event->type() == QEvent::Paint) {
    seen = true;
    // A zero timer fires once the repaint that sent this event has finished
    // painting every widget and flushed the window.
    QTimer::singleShot(0, [] {
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace wg::bench
