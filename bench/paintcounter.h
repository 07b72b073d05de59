// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace wg::bench {

// Counts the paint events of one widget, so that a loop can handle events
// until the window has really been repainted: an update travels through a
// few posted events (the embedded layout, the scene, the view) first.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QObject& widget) { widget.installEventFilter(this); }
  // Counts the paints of every widget in `window` instead: a change may
  // repaint only some element's own widget.
  explicit PaintCounter(const QWidget* window) : window(window) { qApp->installEventFilter(this); }

  int Count() const { return paints; }

  // Handles events until the next repaint, or gives up after `tries` passes
  // when nothing was left to paint.
  void HandleUntilPainted(int tries = 10) {
    const int before = paints;
    for (int i = 0; i < tries && paints == before; ++i) QApplication::processEvents();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint &&
        (window == nullptr || (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window)))
      ++paints;
    return QObject::eventFilter(watched, event);
  }

 private:
  const QWidget* window = nullptr;
  int paints = 0;
};

}  // namespace wg::bench
