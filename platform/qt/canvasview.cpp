// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/canvasview.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "platform/qt/elementpainter.h"
#include "platform/qt/fonts.h"
#include "platform/qt/windowedsync.h"

namespace wg::qt {
namespace {

MouseButton ToButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    default:
      return MouseButton::Middle;
  }
}

// The finest the canvas could be shown at: filling the densest screen.
qreal FinestRatio(QSize canvas) {
  qreal finest = 1;
  if (canvas.isEmpty()) return finest;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QSizeF area = screen->size();
    const qreal fill = std::min(area.width() / canvas.width(), area.height() / canvas.height());
    finest = std::max(finest, screen->devicePixelRatio() * fill);
  }
  return finest;
}

}  // namespace

CanvasClient::CanvasClient(Canvas& model, QWidget* parent) : QWidget(parent), model(model), tracker(*this, model) {
  setObjectName(QString::fromStdString(model.FullName()));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
  setFont(ToQFont(model.Font()));
  model.SetLayer(this);
}

CanvasClient::~CanvasClient() {
  if (model.Layer() == this) model.SetLayer(nullptr);
}

// The layer follows the widget's size and pixel ratio, keeping what was drawn.
void CanvasClient::FitLayer() {
  surface.SetBackground(ToQColor(model.BackColor()));
  surface.SetFinestRatio(FinestRatio(size()));
  surface.Fit(size(), outputRatio > 0 ? outputRatio : devicePixelRatioF());
}

void CanvasClient::SetOutputRatio(qreal ratio) {
  if (outputRatio == ratio) return;
  outputRatio = ratio;
  FitLayer();
  update();
}

void CanvasClient::Wipe(Rgb color) {
  FitLayer();
  surface.Wipe(ToQColor(color));
  update();
}

void CanvasClient::DrawLine(float x1, float y1, float x2, float y2, Rgb color, float width) {
  FitLayer();
  update(surface.DrawLine(QLineF(x1, y1, x2, y2), ToQColor(color), width));
}

void CanvasClient::paintEvent(QPaintEvent* event) {
  FitLayer();
  QPainter p(this);
  // Box by box: a step's repaint is a few thin bands far apart, and their
  // bounding box would cover most of the canvas.
  for (const QRect& box : event->region()) surface.Paint(p, box);
  PaintContainer(p, model, event->region());
}

// A stroke, the step that Ctrl+Z takes back, lasts from a left press to the
// next release of any button, which lifts the pen.
void CanvasClient::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (event->button() == Qt::LeftButton) surface.BeginStroke();
  model.MouseDown(ToButton(event->button()), event->modifiers() & Qt::ShiftModifier, at.x(), at.y());
}

void CanvasClient::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  model.MouseMove(ToButton(event->button()), event->modifiers() & Qt::ShiftModifier, at.x(), at.y());
}

void CanvasClient::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  model.MouseUp(ToButton(event->button()), event->modifiers() & Qt::ShiftModifier, at.x(), at.y());
  surface.EndStroke();
}

CanvasView::CanvasView(Canvas& model, QWidget* parent) : QFrame(parent), model(model) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setLineWidth(2);
  client = new CanvasClient(model, this);
  setFocusProxy(client);
  model.SetObserver(this);
  Sync();
}

void CanvasView::Sync() {
  SyncGeometry(*this, model);
  const int border = static_cast<int>(Canvas::BorderWidth);
  client->setGeometry(border, border, width() - 2 * border, height() - 2 * border);
}

}  // namespace wg::qt
