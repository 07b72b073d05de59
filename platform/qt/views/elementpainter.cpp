// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/elementpainter.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QFontMetricsF>
#include <QPixmap>
#include <QGlyphRun>
#include <QStaticText>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/captionlayout.h"
#include "platform/elements/label.h"
#include "platform/elements/line.h"
#include "platform/elements/picture.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/windowedsync.h"
#include "platform/elements/shape.h"

namespace wg::qt {
namespace {

// Read as the format its name ends with: left to guess, the reader loads
// and asks every image plugin installed before it reads a PNG itself.
QPixmap Read(const QString& file) {
  QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImageReader(&reader);
}

const QPixmap& PixmapOf(const std::string& resource) {
  static QHash<QString, QPixmap> cache;
  const QString key = QString::fromStdString(resource);
  auto at = cache.find(key);
  if (at == cache.end()) at = cache.insert(key, Read(key));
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
// Scaled, the glyphs keep the places they have at the layout's size, their
// run only enlarged: laid out anew at the larger size, hinting would widen
// the captions and push the time axis's unit off the canvas.
struct Piece {
  QPointF at;  // from the box's top left
  QFont font;
  QStaticText text;
  QList<QGlyphRun> glyphs;
  qreal lineHeight = 0;
  qreal ascent = 0;
  QRectF ink;  // what the glyphs cover, from the box's top left
};

struct LaidOut {
  std::vector<Piece> pieces;
  qreal lineHeight = 0;  // the tallest piece's
};

struct Caption {
  std::string text;
  FontStyle font;
  float width;
  bool operator==(const Caption&) const = default;
};

Piece LayPiece(const QString& text, const QFont& font) {
  Piece piece{{}, font, QStaticText(text), {}, 0, 0, {}};
  piece.text.setTextFormat(Qt::PlainText);
  piece.text.setPerformanceHint(QStaticText::AggressiveCaching);
  piece.text.prepare(QTransform(), font);
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // The font's own height, taken from the line: asked of the font, Qt
  // would load its face once more for Latin text, which a caption in
  // kanji and kana alone never needs.
  piece.lineHeight = line.ascent() + line.descent();
  piece.ascent = line.ascent();
  piece.glyphs = layout.glyphRuns();
  return piece;
}

LaidOut Lay(const Label& l) {
  const std::u32string caption = Utf32(l.Caption());
  const FontStyle& fontStyle = l.Font();
  LaidOut laid;
  for (const CaptionPiece& laidPiece : LayCaption(caption, fontStyle, l.Width(), InstalledFaceMeasure())) {
    const QString text = ToQString(std::u32string_view(caption).substr(laidPiece.From, laidPiece.Length));
    Piece piece = LayPiece(text, FittedQFont(laidPiece.Font, fontStyle.Bold, text));
    piece.at.setX(laidPiece.Left);
    laid.pieces.push_back(std::move(piece));
  }
  for (Piece& piece : laid.pieces) {
    piece.at.setY((l.Height() - piece.lineHeight) / 2);
    // The layout's face lets its ink stand out of the box by a pixel at
    // most; a face whose ink stands out further is brought inside, where
    // its ink is no taller than the box.
    const QRectF ink = QFontMetricsF(piece.font).tightBoundingRect(piece.text.text());
    const qreal top = piece.at.y() + piece.ascent + ink.top();
    const qreal bottom = piece.at.y() + piece.ascent + ink.bottom();
    constexpr qreal Overhang = 1;
    if (ink.height() <= l.Height()) {
      if (bottom > l.Height() + Overhang) piece.at.ry() -= bottom - l.Height();
      if (top < -Overhang) piece.at.ry() -= top;
    }
    piece.ink = ink.translated(piece.at + QPointF(0, piece.ascent));
    laid.lineHeight = std::max(laid.lineHeight, piece.lineHeight);
  }
  return laid;
}

const LaidOut& LayoutOf(const Label& l) {
  static QHash<const Label*, Kept<Caption, LaidOut>> cache;
  const Caption wanted{l.Caption(), l.Font(), l.Width()};
  auto at = cache.find(&l);
  if (at == cache.end() || !(at->from == wanted)) at = cache.insert(&l, {wanted, Lay(l)});
  return at->made;
}

void PaintLabel(QPainter& p, const Label& l) {
  const QRectF box(l.Left(), l.Top(), l.Width(), l.Height());
  p.fillRect(box, ToQColor(l.BackColor()));
  const LaidOut& laid = LayoutOf(l);
  p.setPen(ToQColor(l.ForeColor()));
  const bool scaling = p.worldTransform().isScaling();
  for (const Piece& piece : laid.pieces) {
    const QPointF at = box.topLeft() + piece.at;
    if (scaling) {
      for (const QGlyphRun& run : piece.glyphs) p.drawGlyphRun(at, run);
    } else {
      // A static text is drawn in the painter's font.
      p.setFont(piece.font);
      p.drawStaticText(at, piece.text);
    }
  }
}

void PaintLine(QPainter& p, const Line& l) {
  QPen pen(ToQColor(l.Color()));
  pen.setWidthF(l.BorderWidth());
  pen.setStyle(l.Dashed() ? Qt::DashLine : Qt::SolidLine);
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
  qreal scale, ratio;
  bool operator==(const CircleLook&) const = default;
};

// `scale` device pixels per layout pixel on a device of `ratio`.
const QPixmap& CircleOf(const Shape& s, qreal scale, qreal ratio) {
  static QHash<const Shape*, Kept<CircleLook, QPixmap>> cache;
  const CircleLook wanted{s.Width(), s.Height(), s.BorderColor(), s.FillColor(), scale, ratio};
  auto at = cache.find(&s);
  if (at == cache.end() || !(at->from == wanted)) {
    QPixmap picture((QSizeF(s.Width(), s.Height()) * scale).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.scale(scale / ratio, scale / ratio);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(s.BorderColor() ? QPen(ToQColor(*s.BorderColor()), 1) : QPen(Qt::NoPen));
    p.setBrush(s.FillColor() ? QBrush(ToQColor(*s.FillColor())) : QBrush(Qt::NoBrush));
    // The border lies inside the box, as the fill does.
    const float d = std::min(s.Width(), s.Height());
    p.drawEllipse(QRectF((s.Width() - d) / 2, (s.Height() - d) / 2, d, d).adjusted(0.5, 0.5, -0.5, -0.5));
    p.end();
    at = cache.insert(&s, {wanted, picture});
  }
  return at->made;
}

void DrawCircle(QPainter& p, const Shape& s) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(s.BorderColor() ? QPen(ToQColor(*s.BorderColor()), 1) : QPen(Qt::NoPen));
  p.setBrush(s.FillColor() ? QBrush(ToQColor(*s.FillColor())) : QBrush(Qt::NoBrush));
  const float d = std::min(s.Width(), s.Height());
  p.drawEllipse(QRectF(s.Left() + (s.Width() - d) / 2, s.Top() + (s.Height() - d) / 2, d, d).adjusted(0.5, 0.5, -0.5, -0.5));
  p.setBrush(Qt::NoBrush);
}

// The kept picture goes to the whole device pixel nearest the circle's
// corner, drawn at exactly the device's resolution.
void CopyCircle(QPainter& p, const Shape& s) {
  const qreal ratio = p.device()->devicePixelRatioF();
  const QTransform world = p.worldTransform();
  const QPointF corner = world.map(QPointF(s.Left(), s.Top())) * ratio;
  const QPixmap& picture = CircleOf(s, world.m11() * ratio, ratio);
  p.save();
  p.resetTransform();
  p.drawPixmap(QPointF(std::round(corner.x()), std::round(corner.y())) / ratio, picture);
  p.restore();
}

void PaintShape(QPainter& p, const Shape& s, bool onDevicePixels) {
  if (s.Form() == ShapeKind::Circle) {
    // Only a painter that keeps the axes and scales both alike may copy.
    const QTransform world = p.worldTransform();
    if (onDevicePixels && world.type() <= QTransform::TxScale && world.m11() == world.m22()) {
      CopyCircle(p, s);
    } else {
      DrawCircle(p, s);
    }
    return;
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  if (s.BorderColor()) {
    p.setPen(QPen(ToQColor(*s.BorderColor()), 1));
    p.setBrush(s.FillColor() ? QBrush(ToQColor(*s.FillColor())) : QBrush(Qt::NoBrush));
    p.drawRect(QRectF(s.Left(), s.Top(), s.Width() - 1, s.Height() - 1));
    p.setBrush(Qt::NoBrush);
  } else if (s.FillColor()) {
    p.fillRect(QRectF(s.Left(), s.Top(), s.Width(), s.Height()), ToQColor(*s.FillColor()));
  }
}

void PaintPicture(QPainter& p, const Picture& pic) {
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawPixmap(QRectF(pic.Left(), pic.Top(), pic.Width(), pic.Height()), PixmapOf(pic.Resource()), QRectF());
}

}  // namespace

QRectF LayoutBounds(const Element& e) {
  if (e.Kind() == ElementKind::Line) {
    const auto& l = static_cast<const Line&>(e);
    const qreal half = l.BorderWidth() / 2;
    return QRectF(QPointF(l.X1(), l.Y1()), QPointF(l.X2(), l.Y2())).normalized().adjusted(-half, -half, half, half);
  }
  const QRectF box(e.Left(), e.Top(), e.Width(), e.Height());
  if (e.Kind() == ElementKind::Label) {
    // The caption's line is centred on the box and may stand out of it, and
    // so may a face's ink.
    const LaidOut& laid = LayoutOf(static_cast<const Label&>(e));
    const qreal over = std::max<qreal>(0, (laid.lineHeight - box.height()) / 2);
    QRectF bounds = box.adjusted(-2, -over - 1, 2, over + 1);
    for (const Piece& piece : laid.pieces) bounds |= piece.ink.translated(box.topLeft()).adjusted(-2, -2, 2, 2);
    return bounds;
  }
  return box;
}

namespace {

// A band's pieces are about this many widget pixels long.
constexpr qreal BandPiece = 16;

// The layout box from `a` to `b`, widened by `half` a line's width.
QRectF Widened(QPointF a, QPointF b, qreal half) {
  return QRectF(a, b).normalized().adjusted(-half, -half, half, half);
}

// The box of piece `i` of `n` along `line`.
QRectF PieceBox(const QLineF& line, int i, int n, qreal half) {
  return Widened(line.pointAt(qreal(i) / n), line.pointAt(qreal(i + 1) / n), half);
}

}  // namespace

void LineBand(QPointF from, QPointF to, qreal width, qreal scale, qreal ratio, DirtyBoxes& boxes) {
  const QLineF line(from, to);
  const qreal half = width / 2;
  const qreal span = std::max(std::abs(line.dx()), std::abs(line.dy())) * scale;
  if (line.dx() == 0 || line.dy() == 0 || span <= 2 * BandPiece) {
    boxes.Add(DirtyBox(Widened(from, to, half), scale, ratio));
    return;
  }
  const int pieces = static_cast<int>(std::ceil(span / BandPiece));
  for (int i = 0; i < pieces; ++i) boxes.Add(DirtyBox(PieceBox(line, i, pieces, half), scale, ratio));
}

void MovedLineBand(const QLineF& was, const QLineF& now, qreal width, qreal scale, qreal ratio, DirtyBoxes& boxes) {
  const qreal half = width / 2;
  const qreal span = std::max({std::abs(was.dx()), std::abs(was.dy()), std::abs(now.dx()), std::abs(now.dy())}) * scale;
  // Lines along the same axis, as the guides from a marker to the axes are
  // at every step, lie in one box or two: their pieces would be boxes side
  // by side that the merge joins again.
  const bool alongOneAxis = (was.dx() == 0 && now.dx() == 0) || (was.dy() == 0 && now.dy() == 0);
  const int pieces = alongOneAxis ? 1 : std::max(1, static_cast<int>(std::ceil(span / BandPiece)));
  for (int i = 0; i < pieces; ++i) {
    const QRectF a = PieceBox(was, i, pieces, half);
    const QRectF b = PieceBox(now, i, pieces, half);
    const QRectF both = a | b;
    // Apart, they are two boxes: one around both would repaint what lies between.
    if (both.width() * both.height() <= 2 * (a.width() * a.height() + b.width() * b.height())) {
      boxes.Add(DirtyBox(both, scale, ratio));
    } else {
      boxes.Add(DirtyBox(a, scale, ratio));
      boxes.Add(DirtyBox(b, scale, ratio));
    }
  }
}

void PaintElement(QPainter& painter, const Element& element, bool onDevicePixels) {
  if (!element.Visible()) return;
  switch (element.Kind()) {
    case ElementKind::Label:
      PaintLabel(painter, static_cast<const Label&>(element));
      break;
    case ElementKind::Line:
      PaintLine(painter, static_cast<const Line&>(element));
      break;
    case ElementKind::Shape:
      PaintShape(painter, static_cast<const Shape&>(element), onDevicePixels);
      break;
    case ElementKind::Picture:
      PaintPicture(painter, static_cast<const Picture&>(element));
      break;
    default:
      break;
  }
}

void PaintContainer(QPainter& painter, const Container& container, const QRectF& dirty, bool onDevicePixels) {
  const auto& children = container.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Element& child = **it;
    if (child.Windowed() || !child.Visible()) continue;
    if (!dirty.intersects(LayoutBounds(child))) continue;
    PaintElement(painter, child, onDevicePixels);
  }
}

}  // namespace wg::qt
