// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/scaledwindow.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QShortcut>
#include <QWindow>
#include <algorithm>

#include "platform/qt/canvasview.h"
#include "platform/qt/regionproxy.h"

namespace wg::qt {

ScaledWindow::ScaledWindow(QWidget& layout, EventPass& events, const QColor& margins)
    : layout(layout), events(events) {
  setObjectName(layout.objectName() + "Window");
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setBackgroundBrush(margins);
  setAlignment(Qt::AlignCenter);
  proxy = new RegionProxy;
  proxy->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
  scene.addItem(proxy);
  scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(layout.size())));
  setScene(&scene);
  setWindowTitle(layout.windowTitle());
  connect(&layout, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  resize(layout.size());
  setMinimumSize(layout.size() / 2);

  new QShortcut(QKeySequence(Qt::Key_F11), this, [this] { ToggleFullScreen(); });
  // Esc keeps its ordinary meaning unless the window is full screen.
  leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
  });
  leaveFullScreen->setEnabled(false);
}

// The layout belongs to the caller: take it back from the proxy or the
// viewport unseen.
ScaledWindow::~ScaledWindow() {
  layout.hide();
  if (proxy->widget() == &layout) proxy->setWidget(nullptr);
  layout.setParent(nullptr);
}

void ScaledWindow::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void ScaledWindow::Fit() {
  const QSizeF area = viewport()->size();
  const QSizeF fixed = layout.size();
  scale = std::min(area.width() / fixed.width(), area.height() / fixed.height());
  setTransform(QTransform::fromScale(scale, scale));
  // At the layout's own size the layout lies straight on the viewport, with
  // nothing in between: the scene's proxy would repaint more and cost more.
  const bool direct = area == fixed;
  if (direct && layout.parentWidget() != viewport()) {
    if (proxy->widget() == &layout) proxy->setWidget(nullptr);
    layout.setParent(viewport());
    layout.move(0, 0);
    layout.show();
  } else if (!direct && proxy->widget() != &layout) {
    // Only a widget of its own can go into the scene.
    layout.hide();
    layout.setParent(nullptr);
    proxy->setWidget(&layout);
    layout.show();
  }
  // The drawing layers keep one device pixel per pixel on the screen.
  // Our views have no meta-objects of their own, so find them by their C++ type.
  for (QWidget* child : layout.findChildren<QWidget*>()) {
    if (auto* canvas = dynamic_cast<CanvasClient*>(child)) canvas->SetOutputRatio(devicePixelRatioF() * scale);
  }
}

void ScaledWindow::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  Fit();
}

void ScaledWindow::showEvent(QShowEvent* event) {
  QGraphicsView::showEvent(event);
  if (windowHandle() != nullptr) {
    connect(windowHandle(), &QWindow::screenChanged, this, &ScaledWindow::Fit, Qt::UniqueConnection);
  }
  Fit();
}

void ScaledWindow::changeEvent(QEvent* event) {
  QGraphicsView::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) leaveFullScreen->setEnabled(isFullScreen());
}

// Closing the window ends the program as "終了" does, also during a run.
void ScaledWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  events.End();
}

}  // namespace wg::qt
