#include "platform/qt/canvasview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  if (layer.size() == pixels && layer.devicePixelRatio() == ratio) return;
  QImage fitted(pixels, QImage::Format_RGB32);
  fitted.setDevicePixelRatio(ratio);
  fitted.fill(ToQColor(model.BackColor()));
  if (!layer.isNull()) {
    QPainter p(&fitted);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size())), layer);
  }
  layer = fitted;
}

void CanvasClient::Wipe(Rgb background) {
  FitLayer();
  layer.fill(ToQColor(background));
  update();
}

void CanvasClient::DrawLine(float x1, float y1, float x2, float y2, Rgb color, float width) {
  FitLayer();
  QPainter p(&layer);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(ToQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QLineF segment(x1, y1, x2, y2);
  p.drawLine(segment);
  const qreal margin = width / 2 + 2;
  update(QRectF(segment.p1(), segment.p2()).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect());
}

void CanvasClient::paintEvent(QPaintEvent* event) {
  FitLayer();
  QPainter p(this);
  p.drawImage(event->rect(), layer, QRectF(QPointF(event->rect().topLeft()) * layer.devicePixelRatio(),
                                           QSizeF(event->rect().size()) * layer.devicePixelRatio()));
  PaintContainer(p, model, event->rect());
}

void CanvasClient::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  model.MouseDown(ToButton(event->button()), event->modifiers() & Qt::ShiftModifier, at.x(), at.y());
}

void CanvasClient::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  model.MouseMove(ToButton(event->button()), event->modifiers() & Qt::ShiftModifier, at.x(), at.y());
}

void CanvasClient::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  model.MouseUp(ToButton(event->button()), event->modifiers() & Qt::ShiftModifier, at.x(), at.y());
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
