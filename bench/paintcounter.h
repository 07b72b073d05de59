// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>

namespace wg::bench {

// Counts the paint events of one widget, so that a loop can handle events
// until the window has really been repainted: an update travels through a
// few posted events (the embedded layout, the scene, the view) first.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QObject& widget) { widget.installEventFilter(this); }

  // Handles events until the next repaint, or gives up after `tries` passes
  // when nothing was left to paint.
  void HandleUntilPainted(int tries = 10) {
    const int before = paints;
    for (int i = 0; i < tries && paints == before; ++i) QApplication::processEvents();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }

 private:
  int paints = 0;
};

}  // namespace wg::bench
