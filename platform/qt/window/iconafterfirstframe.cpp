// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/window/iconafterfirstframe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

#include "platform/qt/window/deferredicon.h"

namespace wg::qt {

IconAfterFirstFrame::IconAfterFirstFrame(QString file) : file(std::move(file)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool IconAfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    QCoreApplication::instance()->removeEventFilter(this);
    // A zero timer fires once the repaint that sent this event has painted
    // every widget and flushed the window.
    QTimer::singleShot(0, this, [this] { QApplication::setWindowIcon(DeferredIcon::Of(file)); });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace wg::qt
