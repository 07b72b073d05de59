// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

#include "platform/eventpass.h"

class QGraphicsProxyWidget;
class QShortcut;

namespace wg::qt {

// The top-level window around a layout of fixed size. Maximised or full
// screen, the layout scales uniformly to the largest size that fits, centred,
// with margins in the layout's colour; mouse positions still reach it in its
// own pixels. F11 toggles full screen and Esc leaves it.
class ScaledWindow : public QGraphicsView {
 public:
  // `layout` stays the caller's and must outlive this window.
  ScaledWindow(QWidget& layout, EventPass& events, const QColor& margins);
  ~ScaledWindow() override;

  // Device-independent pixels of the window per layout pixel.
  qreal Scale() const { return scale; }
  void ToggleFullScreen();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Fit();

  QWidget& layout;
  EventPass& events;
  QGraphicsScene scene;
  QGraphicsProxyWidget* proxy;
  QShortcut* leaveFullScreen;
  qreal scale = 1;
};

}  // namespace wg::qt
