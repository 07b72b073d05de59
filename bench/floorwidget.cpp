// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/floorwidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/elements/canvas.h"
#include "platform/elements/label.h"
#include "platform/elements/line.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/elements/shape.h"
#include "platform/elements/textbox.h"
#include "stage/form1.h"

namespace wg::bench {
namespace {

// Paints the form straight from its element model in one opaque widget. Elements outside the
// `moving` list are drawn once into a background image; those in it are painted over that image
// each time. A change notice puts its element in `changed` and the first one queues a single
// Flush, which measures where each element ended up, asks for repaints and records the result in
// `painted`. A later paintEvent copies the background back into the region and draws the moving
// elements that touch it.
QColor Colour(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Where the element's container puts its origin, in window pixels.
QPointF Origin(const Element& element) {
  // Adds up the offsets of the enclosing containers and stops at the window, so an element placed
  // directly in the window gets (0, 0). Canvas children start inside the border, hence the extra
  // border width.
  QPointF origin;
  for (Container* c = element.Parent(); c != nullptr && c->Self().Kind() != ElementKind::Window;
       c = c->Self().Parent()) {
    const Element& owner = c->Self();
    origin += QPointF(owner.Left(), owner.Top());
    if (owner.Kind() == ElementKind::Canvas) origin += QPointF(Canvas::BorderWidth, Canvas::BorderWidth);
  }
  return origin;
}

// toAlignedRect rounds outwards, so no partly covered pixel is missed: edges at 10.2 and 20.6 with
// margin 1 become 9.2 and 21.6, then 9 and 22.
QRect Around(const QRectF& box, qreal margin) { return box.adjusted(-margin, -margin, margin, margin).toAlignedRect(); }

void PaintLine(QPainter& p, const QLineF& line, const Line& l) {
  QPen pen(Colour(l.Color()));
  pen.setWidthF(l.BorderWidth());
  pen.setStyle(l.Dashed() ? Qt::DashLine : Qt::SolidLine);
  pen.setCapStyle(l.BorderWidth() > 1 ? Qt::RoundCap : Qt::FlatCap);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(pen);
  p.drawLine(line);
}

void PaintCircle(QPainter& p, const QRectF& box, const Shape& s) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(s.BorderColor() ? QPen(Colour(*s.BorderColor()), 1) : QPen(Qt::NoPen));
  p.setBrush(s.FillColor() ? QBrush(Colour(*s.FillColor())) : QBrush(Qt::NoBrush));
  // The largest circle that fits, centred in the box. A 20 × 14 box gives d = 14; the inset of
  // half a pixel makes the ellipse 13 across, and the 1-pixel pen brings it back to 14.
  const qreal d = std::min(box.width(), box.height());
  p.drawEllipse(QRectF(box.center() - QPointF(d / 2, d / 2), QSizeF(d, d)).adjusted(0.5, 0.5, -0.5, -0.5));
  // The painter is shared: with the fill left set, a later drawRect for a text box or control
  // would be filled with the circle's colour.
  p.setBrush(Qt::NoBrush);
}

void PaintTextBox(QPainter& p, const QRectF& box, const TextBox& t, const QFont& font) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(box, Qt::white);
  p.setPen(Qt::darkGray);
  p.drawRect(box.adjusted(0, 0, -1, -1));
  p.setPen(Qt::black);
  p.setFont(font);
  const Qt::Alignment align = t.Align() == Alignment::Right    ? Qt::AlignRight
                              : t.Align() == Alignment::Center ? Qt::AlignHCenter
                                                               : Qt::AlignLeft;
  p.drawText(box.adjusted(3, 0, -3, 0), align | Qt::AlignVCenter, QString::fromStdString(t.Text()));
}

void PaintStatic(QPainter& p, const Element& e, const std::vector<Element*>& moving) {
  // Leaving here also skips the children of a hidden or moving element.
  if (!e.Visible() || std::find(moving.begin(), moving.end(), &e) != moving.end()) return;
  const QPointF o = Origin(e);
  const QRectF box(o + QPointF(e.Left(), e.Top()), QSizeF(e.Width(), e.Height()));
  switch (e.Kind()) {
    case ElementKind::Line: {
      const auto& l = static_cast<const Line&>(e);
      PaintLine(p, QLineF(l.X1(), l.Y1(), l.X2(), l.Y2()).translated(o), l);
      break;
    }
    case ElementKind::Shape: {
      const auto& s = static_cast<const Shape&>(e);
      if (s.Form() == ShapeKind::Circle) {
        PaintCircle(p, box, s);
      } else if (s.FillColor()) {
        p.fillRect(box, Colour(*s.FillColor()));
      }
      break;
    }
    case ElementKind::Label: {
      const auto& l = static_cast<const Label&>(e);
      p.setPen(Colour(l.ForeColor()));
      p.setFont(qt::ToQFont(l.Font()));
      p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(l.Caption()));
      break;
    }
    case ElementKind::Canvas:
      p.fillRect(box, Colour(static_cast<const Canvas&>(e).BackColor()));
      break;
    case ElementKind::Window:
      break;
    default:
      // Controls are boxes in the picture: the floor has no widgets.
      p.setPen(Qt::darkGray);
      p.drawRect(box.adjusted(0, 0, -1, -1));
      break;
  }
  if (const auto* container = dynamic_cast<const Container*>(&e)) {
    const std::vector<Element*>& children = container->Children();
    // Walks the list backwards, so the first child is painted last and ends up on top of its
    // siblings.
    for (auto it = children.rbegin(); it != children.rend(); ++it) PaintStatic(p, **it, moving);
  }
}

}  // namespace

FloorWidget::FloorWidget(Form1& form) : form(form) {
  // Qt does not clear the widget before a paint with this set, so paintEvent has to cover every
  // pixel of its region itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFixedSize(1024, 687);
  // The order is also the painting order: lines, then circles, then text boxes on top. An element
  // listed here is left out of the background, so its kind needs a case in paintEvent or it would
  // not be drawn at all.
  moving = {&form.Line3[0], &form.Line3[1], &form.Line4[0], &form.Line4[1], &form.Line5,     &form.Line6,
            &form.Line9,    &form.Line10,   &form.Line11,   &form.Line12,   &form.Shape1[0], &form.Shape1[1],
            &form.Text1,    &form.Text2,    &form.Text3};
  for (Element* e : moving) {
    e->SetObserver(this);
    painted[e] = Measure(*e);
    if (e->Kind() == ElementKind::TextBox) fonts[e] = qt::ToQFont(static_cast<const TextBox&>(*e).Font());
  }
}

FloorWidget::~FloorWidget() {
  // The form outlives the widget, and its elements would otherwise go on notifying a destroyed
  // observer.
  for (Element* e : moving) e->SetObserver(nullptr);
}

FloorWidget::Painted FloorWidget::Measure(const Element& e) const {
  const QPointF o = Origin(e);
  if (e.Kind() == ElementKind::Line) {
    const auto& l = static_cast<const Line&>(e);
    const QLineF line = QLineF(l.X1(), l.Y1(), l.X2(), l.Y2()).translated(o);
    // A line drawn leftwards or upwards gives a negative size, hence normalized. Half the pen's
    // width plus one pixel covers stroke and cap: width 3 gives a margin of 2.5.
    return {Around(QRectF(line.p1(), line.p2()).normalized(), l.BorderWidth() / 2 + 1), line, l.BorderWidth()};
  }
  return {Around(QRectF(o + QPointF(e.Left(), e.Top()), QSizeF(e.Width(), e.Height())), 1), {}, 0};
}

// The step sets each element's properties one by one; the boxes are worked
// out once, when the loop comes round, from where each one ended up.
void FloorWidget::ElementChanged(Element& element) {
  // A non-empty list means a Flush is already queued, so a burst of changes causes one.
  if (changed.empty()) QMetaObject::invokeMethod(this, &FloorWidget::Flush, Qt::QueuedConnection);
  if (std::find(changed.begin(), changed.end(), &element) == changed.end()) changed.push_back(&element);
}

void FloorWidget::Flush() {
  for (Element* e : changed) {
    const Painted now = Measure(*e);
    Painted& before = painted[e];
    // A line counts as growing if its start and width are unchanged and its new end lies within
    // half a pixel of the old direction, not behind the old tip. From (0, 0)–(100, 0) to a tip at
    // (110, 0.4), the cross product is 40, within 0.5 × 100; at (110, 0.6) it is 60, and both
    // boxes are repainted.
    const QPointF grown = now.line.p2() - before.line.p2();
    const QPointF along = before.line.p2() - before.line.p1();
    const bool growing = e->Kind() == ElementKind::Line && now.line.p1() == before.line.p1() &&
                         now.width == before.width &&
                         std::abs(along.x() * grown.y() - along.y() * grown.x()) <= 0.5 * before.line.length() &&
                         QPointF::dotProduct(along, grown) >= 0;
    if (growing) {
      // Only the new piece at the tip, with its cap.
      update(Around(QRectF(before.line.p2(), now.line.p2()).normalized(), now.width / 2 + 1));
    } else {
      update(before.box);
      update(now.box);
    }
    // update only schedules a paint, so paintEvent finds the new box and line here. The next Flush
    // compares against them.
    before = now;
  }
  changed.clear();
}

void FloorWidget::DrawBackground() {
  const qreal ratio = devicePixelRatioF();
  // The image is in device pixels, 2048 × 1374 at ratio 2; setting its ratio lets PaintStatic keep
  // drawing in window pixels.
  background = QImage(size() * ratio, QImage::Format_RGB32);
  background.setDevicePixelRatio(ratio);
  background.fill(Colour(form.BackColor()));
  QPainter p(&background);
  PaintStatic(p, form, moving);
}

void FloorWidget::paintEvent(QPaintEvent* event) {
  if (background.isNull() || background.devicePixelRatioF() != devicePixelRatioF()) DrawBackground();
  QPainter p(this);
  const qreal ratio = background.devicePixelRatioF();
  // Qt's raster engine hands a copy of more than about 96 rows to its thread
  // pool, and waking the threads costs more than copying a thin band: copy
  // in strips that it does alone.
  constexpr int Strip = 64;
  for (const QRect& r : event->region()) {
    for (int y = r.top(); y <= r.bottom(); y += Strip) {
      // QRect::bottom is the last row inside, hence the + 1. A rectangle 150 rows high is copied
      // as 64, 64 and 22. The source rectangle is scaled because drawImage takes it in the image's
      // own pixels.
      const QRectF strip(r.left(), y, r.width(), std::min(Strip, r.bottom() + 1 - y));
      p.drawImage(strip, background, QRectF(strip.topLeft() * ratio, strip.size() * ratio));
    }
  }
  for (const Element* e : moving) {
    // Qt clips the painter to the event's region, so an element that touches it can be drawn whole
    // without spilling outside.
    if (!e->Visible() || !event->region().intersects(painted[e].box)) continue;
    const QPointF o = Origin(*e);
    const QRectF box(o + QPointF(e->Left(), e->Top()), QSizeF(e->Width(), e->Height()));
    switch (e->Kind()) {
      case ElementKind::Line:
        PaintLine(p, painted[e].line, static_cast<const Line&>(*e));
        break;
      case ElementKind::Shape:
        PaintCircle(p, box, static_cast<const Shape&>(*e));
        break;
      case ElementKind::TextBox:
        PaintTextBox(p, box, static_cast<const TextBox&>(*e), fonts[e]);
        break;
      default:
        break;
    }
  }
}

}  // namespace wg::bench
