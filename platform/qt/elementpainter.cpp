// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/elementpainter.h"

#include <QHash>
#include <QFontMetricsF>
#include <QPixmap>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/label.h"
#include "platform/line.h"
#include "platform/picture.h"
#include "platform/qt/fonts.h"
#include "platform/shape.h"

namespace wg::qt {
namespace {

// Paints the elements that have no widget of their own, such as labels, lines, shapes and
// pictures, with the painter a view hands in. PaintContainer walks a container's children, skips
// those outside the dirty region and passes the rest to PaintElement, which picks the painting by
// kind. Pixmaps, text layouts and circles are kept in static caches between paints. PaintedBounds
// and PaintedRegion tell which pixels an element may touch, so they have to agree with what the
// painting functions draw.
const QPixmap& PixmapOf(const std::string& resource) {
  static QHash<QString, QPixmap> cache;
  const QString key = QString::fromStdString(resource);
  auto at = cache.find(key);
  // A resource that cannot be loaded is kept too, as a null pixmap: it draws nothing and is not
  // tried again.
  if (at == cache.end()) at = cache.insert(key, QPixmap(key));
  return *at;
}

// What a paint draws over and over is made once and kept per element, with
// what it was made from, so a paint only compares and never builds a key.
template <typename From, typename Made>
struct Kept {
  From from;
  Made made;
};

// A label's caption is laid out once and kept: a run repaints the labels
// that its lines cross at every step, and shaping the text each time would
// cost more than all the rest of the repaint.
struct LaidOut {
  QFont font;
  QStaticText text;
  qreal lineHeight = 0;
};

// All that the layout depends on. The colours are left out, so a label that only changes colour
// keeps its layout.
struct Caption {
  std::string text;
  FontSpec font;
  bool operator==(const Caption&) const = default;
};

// The label's address finds the entry, and comparing the caption and font decides whether it still
// holds. The reference returned points into the hash, where a later insert may move it, so it is
// for use at once.
const LaidOut& LayoutOf(const Label& l) {
  static QHash<const Label*, Kept<Caption, LaidOut>> cache;
  const Caption wanted{l.Caption(), l.Font()};
  auto at = cache.find(&l);
  if (at == cache.end() || !(at->from == wanted)) {
    LaidOut laid{ToQFont(l.Font()), QStaticText(QString::fromStdString(l.Caption())), 0};
    laid.text.setTextFormat(Qt::PlainText);
    laid.text.setPerformanceHint(QStaticText::AggressiveCaching);
    // The layout is made for this font; PaintLabel sets the same one on the painter, or the text
    // would be laid out again when drawn.
    laid.text.prepare(QTransform(), laid.font);
    laid.lineHeight = QFontMetricsF(laid.font).height();
    at = cache.insert(&l, {wanted, laid});
  }
  return at->made;
}

void PaintLabel(QPainter& p, const Label& l) {
  const QRectF box(l.Left(), l.Top(), l.Width(), l.Height());
  p.fillRect(box, ToQColor(l.BackColor()));
  const LaidOut& laid = LayoutOf(l);
  p.setFont(laid.font);
  p.setPen(ToQColor(l.ForeColor()));
  // Centred in the box as the caption's line would be.
  p.drawStaticText(QPointF(box.left(), box.top() + (box.height() - laid.lineHeight) / 2), laid.text);
}

void PaintLine(QPainter& p, const Line& l) {
  QPen pen(ToQColor(l.Color()));
  pen.setWidthF(l.BorderWidth());
  pen.setStyle(l.Dashed() ? Qt::DashLine : Qt::SolidLine);
  // Round caps reach half the width beyond each end, which the margin in PaintedBounds makes room
  // for.
  pen.setCapStyle(l.BorderWidth() > 1 ? Qt::RoundCap : Qt::FlatCap);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(pen);
  p.drawLine(QLineF(l.X1(), l.Y1(), l.X2(), l.Y2()));
}

// A circle drawn once into a picture of its box and kept: the markers move at
// every step, and an antialiased circle costs more than copying one.
struct CircleLook {
  float width, height;
  std::optional<Rgb> border, fill;
  // Part of the comparison, so that a circle is drawn anew when it is painted at another pixel
  // ratio. The position is not, so a moved circle is only copied.
  qreal ratio;
  bool operator==(const CircleLook&) const = default;
};

const QPixmap& CircleOf(const Shape& s, qreal ratio) {
  static QHash<const Shape*, Kept<CircleLook, QPixmap>> cache;
  const CircleLook wanted{s.Width(), s.Height(), s.BorderColor(), s.FillColor(), ratio};
  auto at = cache.find(&s);
  if (at == cache.end() || !(at->from == wanted)) {
    QPixmap picture((QSizeF(s.Width(), s.Height()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(s.BorderColor() ? QPen(ToQColor(*s.BorderColor()), 1) : QPen(Qt::NoPen));
    p.setBrush(s.FillColor() ? QBrush(ToQColor(*s.FillColor())) : QBrush(Qt::NoBrush));
    // The border lies inside the box, as the fill does.
    const float d = std::min(s.Width(), s.Height());
    // The circle is centred on the shorter side: in a box of 20 by 12, d is 12 and the circle
    // starts at x 4. The half pixel taken off each side leaves room for the outer half of the
    // border.
    p.drawEllipse(QRectF((s.Width() - d) / 2, (s.Height() - d) / 2, d, d).adjusted(0.5, 0.5, -0.5, -0.5));
    p.end();
    at = cache.insert(&s, {wanted, picture});
  }
  return at->made;
}

void PaintShape(QPainter& p, const Shape& s) {
  if (s.Form() == ShapeKind::Circle) {
    p.drawPixmap(QPointF(s.Left(), s.Top()), CircleOf(s, p.device()->devicePixelRatioF()));
    return;
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  if (s.BorderColor()) {
    p.setPen(QPen(ToQColor(*s.BorderColor()), 1));
    p.setBrush(s.FillColor() ? QBrush(ToQColor(*s.FillColor())) : QBrush(Qt::NoBrush));
    // An outline one pixel wide covers one pixel more than the rectangle's size, so a box 10 wide
    // is drawn as 9 and fills 10.
    p.drawRect(QRectF(s.Left(), s.Top(), s.Width() - 1, s.Height() - 1));
    p.setBrush(Qt::NoBrush);
  } else if (s.FillColor()) {
    p.fillRect(QRectF(s.Left(), s.Top(), s.Width(), s.Height()), ToQColor(*s.FillColor()));
  }
}

void PaintPicture(QPainter& p, const Picture& pic) {
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // The empty source rectangle means the whole pixmap, stretched to the element's box.
  p.drawPixmap(QRectF(pic.Left(), pic.Top(), pic.Width(), pic.Height()), PixmapOf(pic.Resource()), QRectF());
}

}  // namespace

// Red is in the highest of the three bytes: 0x336699 gives 0x33, 0x66 and 0x99. Bits above them
// are ignored and the colour is opaque.
QColor ToQColor(Rgb rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A line is measured by its end points, in whichever order they come. One from (10, 10) to (30,
// 10) of width 4 has a margin of 4 and gives the box from (6, 6) to (34, 14).
QRect PaintedBounds(const Element& e) {
  QRectF box;
  float margin = 2;
  if (e.Kind() == ElementKind::Line) {
    const auto& l = static_cast<const Line&>(e);
    box = QRectF(QPointF(l.X1(), l.Y1()), QPointF(l.X2(), l.Y2())).normalized();
    margin += l.BorderWidth() / 2;
  } else {
    box = QRectF(e.Left(), e.Top(), e.Width(), e.Height());
  }
  return box.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

QRegion PaintedRegion(const Element& e) {
  if (e.Kind() != ElementKind::Line) return PaintedBounds(e);
  const auto& l = static_cast<const Line&>(e);
  const QLineF line(l.X1(), l.Y1(), l.X2(), l.Y2());
  const qreal span = std::max(std::abs(line.dx()), std::abs(line.dy()));
  constexpr qreal Piece = 16;
  // An upright or level line already has a thin box, and a short one gains too little from being
  // split.
  if (line.dx() == 0 || line.dy() == 0 || span <= 2 * Piece) return PaintedBounds(e);
  const qreal margin = 2 + l.BorderWidth() / 2;
  const int pieces = static_cast<int>(std::ceil(span / Piece));
  QRegion band;
  for (int i = 0; i < pieces; ++i) {
    const QRectF piece = QRectF(line.pointAt(qreal(i) / pieces), line.pointAt(qreal(i + 1) / pieces)).normalized();
    band += piece.adjusted(-margin, -margin, margin, margin).toAlignedRect();
  }
  return band;
}

void PaintElement(QPainter& painter, const Element& element) {
  if (!element.Visible()) return;
  switch (element.Kind()) {
    case ElementKind::Label:
      PaintLabel(painter, static_cast<const Label&>(element));
      break;
    case ElementKind::Line:
      PaintLine(painter, static_cast<const Line&>(element));
      break;
    case ElementKind::Shape:
      PaintShape(painter, static_cast<const Shape&>(element));
      break;
    case ElementKind::Picture:
      PaintPicture(painter, static_cast<const Picture&>(element));
      break;
    default:
      break;
  }
}

void PaintContainer(QPainter& painter, const Container& container, const QRegion& dirty) {
  const auto& children = container.Children();
  // Painted from last to first, so the first child ends up on top.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Element& child = **it;
    if (child.Windowed() || !child.Visible()) continue;
    if (!dirty.intersects(PaintedBounds(child))) continue;
    PaintElement(painter, child);
  }
}

}  // namespace wg::qt
