// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/canvasview.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/qt/views/elementpainter.h"
#include "platform/qt/views/textboxview.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/windowedsync.h"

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

CanvasClient::CanvasClient(Canvas& model, QWidget* parent)
    : QWidget(parent),
      model(model),
      board(model, QColor(), [this](QPainter& p, const QRect& box, bool exact) { PaintDrawing(p, box, exact); }),
      tracker(*this, model, &board) {
  setObjectName(QString::fromStdString(model.FullName()));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
  // The face alone, as its captions have it: a line edit lays out its empty
  // text in its container's font before it takes its own, and so loads no
  // face of its own for that.
  setFont(CaptionFont(model.Font(), QString()));
  model.SetLayer(this);
  model.SetTraceLayer(this);
}

CanvasClient::~CanvasClient() {
  if (model.Layer() == this) model.SetLayer(nullptr);
  if (model.TraceLayerOf() == this) model.SetTraceLayer(nullptr);
}

// The layer is kept in canvas pixels at the resolution where the canvas is
// shown, keeping what was drawn; its pixels are the client's device pixels.
void CanvasClient::FitLayer() {
  surface.SetBackground(ToQColor(model.BackColor()));
  const QSize canvas(static_cast<int>(model.Width() - 2 * Canvas::BorderWidth),
                     static_cast<int>(model.Height() - 2 * Canvas::BorderWidth));
  surface.SetFinestRatio(FinestRatio(canvas));
  surface.Fit(canvas, devicePixelRatioF() * LayoutScaleOf(*this));
}

void CanvasClient::Wipe(Rgb color) {
  FitLayer();
  surface.Wipe(ToQColor(color));
  board.BeneathChanged(rect());
  update();
}

bool CanvasClient::Undo() {
  if (!surface.Undo()) return false;
  board.BeneathChanged(rect());
  update();
  return true;
}

bool CanvasClient::Redo() {
  if (!surface.Redo()) return false;
  board.BeneathChanged(rect());
  update();
  return true;
}

void CanvasClient::DrawLine(float x1, float y1, float x2, float y2, Rgb color, float width) {
  FitLayer();
  const QRect touched = surface.DrawLine(QLineF(x1, y1, x2, y2), ToQColor(color), width);
  const QRect dirty = DirtyBox(touched, LayoutScaleOf(*this), devicePixelRatioF());
  board.BeneathChanged(dirty);
  update(DeviceAligned(dirty, *this));
}

void CanvasClient::TracesChanged(const std::optional<TraceBox>& box) {
  if (!box) {
    board.BeneathChanged(rect());
    update();
    return;
  }
  const QRect dirty = DirtyBox(QRectF(box->Left, box->Top, box->Width, box->Height), LayoutScaleOf(*this),
                               devicePixelRatioF()) & rect();
  board.BeneathChanged(dirty);
  update(DeviceAligned(dirty, *this));
}

void CanvasClient::PaintTraces(QPainter& p, const QRect& box, qreal scale) const {
  if (model.Traces().empty()) return;
  p.save();
  p.setClipRect(box, Qt::IntersectClip);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  for (const CanvasTrace& trace : model.Traces()) {
    QColor color = ToQColor(trace.Color);
    if (trace.Faint) color.setAlphaF(1.0 / 3);
    p.setPen(QPen(color, trace.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& run : trace.Runs) {
      QPolygonF line;
      for (const CanvasTrace::Point& point : run) line << QPointF(point.X, point.Y);
      if (line.size() == 1) p.drawPoint(line.front());
      else p.drawPolyline(line);
    }
  }
  p.restore();
}

void CanvasClient::PaintDrawing(QPainter& p, const QRect& box, bool onDevicePixels) {
  const qreal scale = LayoutScaleOf(*this);
  PaintLayer(p, box, onDevicePixels);
  PaintTraces(p, box, onDevicePixels ? scale * devicePixelRatioF() : scale);
}

void CanvasClient::PaintLayer(QPainter& p, const QRect& box, bool onDevicePixels) {
  if (surface.Blank()) {
    p.fillRect(box, surface.Background());
    return;
  }
  const qreal scale = LayoutScaleOf(*this);
  if (!onDevicePixels) {
    // Another device: the layer resampled to its resolution.
    p.save();
    p.scale(scale, scale);
    const QRectF canvas(QPointF(box.topLeft()) / scale, QSizeF(box.size()) / scale);
    surface.Paint(p, canvas.toAlignedRect());
    p.restore();
    return;
  }
  // The layer's pixels are the client's device pixels, copied one for one
  // from the first of them; what the layer does not reach (the rounding of
  // its size) is the canvas.
  const QImage& image = surface.Image();
  const QRect covered = box & image.rect();
  if (covered != box) p.fillRect(box, surface.Background());
  // The layer has a pixel ratio of its own: give the target in device pixels.
  if (!covered.isEmpty()) p.drawImage(QRectF(covered), image, QRectF(covered));
}

void CanvasClient::paintEvent(QPaintEvent* event) {
  FitLayer();
  QPainter p(this);
  const bool onDevicePixels = board.Paint(p, event->region(), size(), LayoutScaleOf(*this), devicePixelRatioF());
  // The text boxes lie above every windowless element.
  TextBoxView::PaintResting(*this, p, event->region(), onDevicePixels);
}

// A stroke, the step that Ctrl+Z takes back, lasts from a left press to the
// next release of any button, which lifts the pen.
void CanvasClient::mousePressEvent(QMouseEvent* event) {
  const QPointF at = ToLayoutPixels(*this, event->position());
  if (event->button() == Qt::LeftButton) surface.BeginStroke();
  model.MouseDown(ToButton(event->button()), event->modifiers() & Qt::ShiftModifier, at.x(), at.y());
}

void CanvasClient::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = ToLayoutPixels(*this, event->position());
  model.MouseMove(ToButton(event->button()), event->modifiers() & Qt::ShiftModifier, at.x(), at.y());
}

void CanvasClient::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = ToLayoutPixels(*this, event->position());
  model.MouseUp(ToButton(event->button()), event->modifiers() & Qt::ShiftModifier, at.x(), at.y());
  surface.EndStroke();
}

CanvasView::CanvasView(Canvas& model, QWidget* parent) : QFrame(parent), model(model) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setLineWidth(2);
  // The border's rings and the client cover every pixel: what lies beneath
  // the canvas, a line passing under its border, is never repainted.
  setAttribute(Qt::WA_OpaquePaintEvent);
  client = new CanvasClient(model, this);
  setFocusProxy(client);
  model.SetObserver(this);
  Sync();
}

void CanvasView::Sync() {
  SyncGeometry(*this, model);
  const qreal border = Canvas::BorderWidth;
  const QRectF inner(border, border, model.Width() - 2 * border, model.Height() - 2 * border);
  client->setGeometry(ScaledBox(inner, LayoutScaleOf(*this)));
}

// The four shades of a sunken panel in two rings as wide as the scaled
// border. At the layout's size on a screen of ratio 1 these are the pixels
// of the style's own panel, whose one-pixel lines at a fractional ratio
// fall between device pixels and leave a row of them to whatever the
// screen held.
void CanvasView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int border = client->geometry().left();
  const int outer = std::max(1, static_cast<int>(std::lround(LayoutScaleOf(*this))));
  const int inner = std::max(0, border - outer);
  const QPalette& pal = palette();
  const QRect all = rect();
  p.fillRect(all, pal.light());
  p.fillRect(all.adjusted(0, 0, -outer, -outer), pal.dark());
  const QRect ring = all.adjusted(outer, outer, -outer, -outer);
  p.fillRect(ring, pal.midlight());
  p.fillRect(ring.adjusted(0, 0, -inner, -inner), pal.shadow());
}

}  // namespace wg::qt
