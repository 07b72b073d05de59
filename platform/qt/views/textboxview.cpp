// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/textboxview.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/views/board.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/syncqueue.h"
#include "platform/qt/views/windowedsync.h"

namespace wg::qt {
namespace {

Qt::Alignment ToQt(Alignment align) {
  switch (align) {
    case Alignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// A resting box that keeps moving is painted where it goes; its line edit
// follows this long after its last move.
constexpr int FollowAfterMs = 100;

// The line edit's own margins around its text line.
constexpr int HorizontalMargin = 2;

// A text shaped once and kept: the clock shows 501 texts in a run and the
// same ones in the next; a text typed in is kept too, up to this many.
constexpr int KeptTexts = 2048;

// What the clock and the value boxes show.
const QString DigitChars = QStringLiteral("0123456789 .");

bool IsDigitRun(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return DigitChars.contains(c); });
}

}  // namespace

TextBoxView::TextBoxView(TextBox& model, QWidget* parent) : QLineEdit(parent), model(model) {
  setObjectName(QString::fromStdString(model.FullName()));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  setPalette(palette);
  setTextMargins(0, 0, 0, 0);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { this->model.SetText(text.toStdString()); });
  follow.setSingleShot(true);
  connect(&follow, &QTimer::timeout, this, [this] { SyncGeometry(*this, this->model); });
  model.SetObserver(this);
  Sync();
}

TextBoxView::~TextBoxView() {
  SyncQueue::Cancel(this);
  model.SetObserver(nullptr);
}

void TextBoxView::ElementChanged(Element&) {
  if (syncPending) return;
  syncPending = true;
  SyncQueue::Later(this, [this] {
    syncPending = false;
    Sync();
  });
}

void TextBoxView::Sync() {
  // The clock's text changes at every step, its place and font hardly ever:
  // making a font and a box to compare costs more than the rest of a sync.
  const Placement now{model.Left(), model.Top(), model.Width(), model.Height(), model.Visible(), model.Font(),
                      LayoutScaleOf(*this)};
  if (!(now == placed)) {
    // Where the box leaves, its container paints what lies beneath.
    if (Resting() && isVisible()) {
      if (QWidget* container = parentWidget()) container->update(BoxOnScreen(*container));
    }
    // A box that only moves, as the value boxes do at every step of a run,
    // keeps its fonts.
    const bool sameLook = now.width == placed.width && now.height == placed.height && now.font == placed.font &&
                          now.scale == placed.scale;
    if (!sameLook) {
      fitted.clear();
      natural = {};
    }
    const bool onlyMoves = sameLook && placed.scale != 0 && now.visible == placed.visible;
    shownAt = ScaledBox(QRectF(now.left, now.top, now.width, now.height), now.scale);
    // Moving a widget makes Qt work out again which widgets beneath hide
    // others, for the whole window, about a fifth of a step: a resting box
    // that moves again soon after its last move is painted where it goes and
    // its line edit follows once it stops, or takes the focus.
    const bool movingOn =
        onlyMoves && Resting() && isVisible() && lastMove.isValid() && lastMove.elapsed() < FollowAfterMs;
    if (onlyMoves) lastMove.start();
    if (movingOn) {
      follow.start(FollowAfterMs);
    } else {
      follow.stop();
      SyncGeometry(*this, model);
    }
    placed = now;
  }
  if (alignment() != ToQt(model.Align())) setAlignment(ToQt(model.Align()));
  if (Resting()) {
    // The container beneath paints the text: asked directly, it repaints
    // the box in the same paint as its own changes, where the box's own
    // update would add a pass through every widget beneath it.
    if (QWidget* container = parentWidget()) {
      if (isVisible()) container->update(BoxOnScreen(*container));
    } else {
      update();
    }
    return;
  }
  Follow();
}

void TextBoxView::Follow() {
  const QString text = Shown();
  if (this->text() == text) return;
  following = true;
  setText(text);
  following = false;
}

void TextBoxView::focusInEvent(QFocusEvent* event) {
  if (follow.isActive()) {
    follow.stop();
    SyncGeometry(*this, model);
  }
  // The line edit takes over with the element's text, before a Tab selects
  // it, in the font that text was shown in. With the focus the user may type
  // what the face lacks: the line edit takes it from another face, as it
  // would unfitted.
  QFont typing = ShownFont();
  typing.setStyleStrategy(natural.font.styleStrategy());
  if (font() != typing) setFont(typing);
  Follow();
  QLineEdit::focusInEvent(event);
  update();
}

void TextBoxView::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // What was typed is shown at rest, in the font it fits with.
  update();
}

void TextBoxView::paintEvent(QPaintEvent* event) {
  if (Resting()) return;
  QLineEdit::paintEvent(event);
}

// A text wider than its box would scroll in the line edit and be cut at
// rest: each text the box shows gets the font it fits with whole, the same
// for the container's painting and for the line edit taking the focus. It is
// worked out when the box is first painted with the text or takes the
// focus: a box fitted as the window is built would be fitted again at the
// scale the window opens at, and a hidden box not at all. The line edit
// itself takes the font only with the focus, as a new font lays its text out
// anew and loads the font once more with the fallback faces.
const QFont& TextBoxView::ShownFont() {
  const QString text = Shown();
  auto at = fitted.constFind(text);
  if (at == fitted.constEnd()) {
    if (fitted.size() >= KeptTexts) fitted.clear();
    at = fitted.insert(text, FontFor(text));
  }
  return *at;
}

QFont TextBoxView::FontFor(const QString& text) {
  if (!natural.made) {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // A box that moves at a scale giving it a fraction of a pixel is a pixel
    // narrower at some places than at others: its texts fit the narrowest.
    panel.rect.setWidth(static_cast<int>(std::floor(model.Width() * LayoutScaleOf(*this) + 1e-6)));
    // QLineEdit scrolls a text once its width and one pixel for the cursor
    // no longer fit between its margins.
    natural.room =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).width() - 2 * HorizontalMargin - 1;
    const FontStyle style = ScaledStyle(model.Font(), LayoutScaleOf(*this));
    natural.font = ToQFont(style);
    natural.digitFont = CaptionFont(style, DigitChars);
    natural.made = true;
  }
  // The clock shows a new text at every step: a digit run is measured from
  // the digits' kept advances, shaped once a second text comes, as the
  // texts' own layouts are.
  if (IsDigitRun(text)) {
    if (!natural.digitsKept && !fitted.isEmpty()) {
      natural.digits = ShapeDigits(natural.digitFont);
      natural.digitsKept = true;
    }
    if (!natural.digits.glyphs.isEmpty()) {
      qreal width = 0;
      for (QChar c : text) width += natural.digits.glyphs.value(c).advance;
      if (width <= natural.room) return natural.digitFont;
    }
  }
  // Where the face holds every character of the text, the font is the face
  // alone: the glyphs are the same, and the face is loaded once.
  return FittedWidgetFont(*this, model.Font(), text, natural.room / LayoutScaleOf(*this));
}

QRegion TextBoxView::BoxOnScreen(const QWidget& container) const {
  // At a fractional pixel ratio the frame's edge may touch the device pixel
  // beside the box.
  return DeviceAligned(shownAt.adjusted(-1, -1, 1, 1), container);
}

void TextBoxView::PaintResting(QWidget& container, QPainter& p, const QRegion& dirty, bool onDevicePixels) {
  for (QObject* child : container.children()) {
    // Most children are other controls: Qt's own cast turns them away at a
    // fraction of what the language's costs.
    if (qobject_cast<QLineEdit*>(child) == nullptr) continue;
    auto* box = dynamic_cast<TextBoxView*>(child);
    // The frame, copied to a whole device pixel, may reach the one beside the box.
    if (box == nullptr || !box->isVisibleTo(&container) || !box->Resting() ||
        !dirty.intersects(box->shownAt.adjusted(-1, -1, 1, 1))) {
      continue;
    }
    p.save();
    p.translate(box->shownAt.topLeft());
    box->PaintRestingBox(p, onDevicePixels);
    p.restore();
  }
}

TextBoxView::Look TextBoxView::Current(const QFont& font) const {
  return {size(), devicePixelRatioF(), isEnabled(), isActiveWindow(), palette().cacheKey(), font, alignment()};
}

// The style's panel drawn once, and its contents rectangle, for the box's
// size, look and pixel ratio; the texts laid out anew for them.
void TextBoxView::Prepare(const Look& look) {
  prepared = look;
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  frame = QPixmap(size() * prepared.ratio);
  frame.setDevicePixelRatio(prepared.ratio);
  frame.fill(Qt::transparent);
  QPainter q(&frame);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &q, this);
  q.end();
  contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  shaped.clear();
  digits = {};
  digitsKept = false;
}

// Shapes every digit next to every other once: where each keeps its glyph
// and its advance whatever its neighbours, a digit run is placed and
// measured from them without shaping; a face that kerns or joins them gives
// an empty list.
TextBoxView::Digits TextBoxView::ShapeDigits(const QFont& font) {
  QString pairs;
  for (QChar a : DigitChars) {
    for (QChar b : DigitChars) pairs += QString(a) + b;
  }
  QTextLayout layout(pairs, font);
  layout.beginLayout();
  layout.createLine().setLineWidth(1e6);
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || runs.front().glyphIndexes().size() != pairs.size()) return {};
  const QGlyphRun& run = runs.front();
  const QList<quint32> indexes = run.glyphIndexes();
  const QList<QPointF> places = run.positions();
  QHash<QChar, Glyph> found;
  for (qsizetype i = 0; i + 1 < pairs.size(); ++i) {
    if (places[i].y() != places[0].y()) return {};
    const Glyph glyph{indexes[i], places[i + 1].x() - places[i].x()};
    auto at = found.find(pairs[i]);
    if (at == found.end()) {
      found.insert(pairs[i], glyph);
    } else if (at->index != glyph.index || at->advance != glyph.advance) {
      return {};
    }
  }
  if (found.size() != DigitChars.size()) return {};
  return {found, run.rawFont(), places[0].y()};
}

// In the box's own font the digits that measured its texts are the ones it
// paints with.
void TextBoxView::KeepDigits() {
  digits = natural.digitsKept && prepared.font == natural.digitFont ? natural.digits : ShapeDigits(prepared.font);
}

std::optional<QGlyphRun> TextBoxView::DigitRun(const QString& text) const {
  // A line's trailing blanks are not part of its width.
  if (digits.glyphs.isEmpty() || text.isEmpty() || text.back() == ' ' || !IsDigitRun(text)) return std::nullopt;
  QList<quint32> indexes;
  QList<QPointF> places;
  qreal x = 0;
  for (QChar c : text) {
    const Glyph& glyph = digits.glyphs[c];
    indexes.push_back(glyph.index);
    places.emplace_back(x, digits.baseline);
    x += glyph.advance;
  }
  QGlyphRun run;
  run.setRawFont(digits.font);
  run.setGlyphIndexes(indexes);
  run.setPositions(places);
  run.setBoundingRect(QRectF(0, 0, x, 0));
  return run;
}

// Where QLineEdit puts its text line: inside the style's contents rectangle,
// the line edit's margins, centred down, aligned across by the text's width.
const TextBoxView::Shaped& TextBoxView::ShapedText(const QString& text) {
  if (shaped.size() >= KeptTexts) shaped.clear();
  auto at = shaped.find(text);
  if (at != shaped.end()) return *at;
  // The digits are kept once a second text comes: most boxes show one text
  // until a run starts, and the first frame need not wait for them.
  if (!digitsKept && !shaped.isEmpty()) {
    KeepDigits();
    digitsKept = true;
  }
  std::optional<QGlyphRun> run = DigitRun(text);
  QStaticText laid;
  if (!run) {
    laid.setText(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), prepared.font);
  }
  const QFontMetrics metrics(prepared.font);
  // The line edit makes room for glyphs taller than the font's line; digits,
  // blanks and points never are, and measuring them would shape them twice.
  const int lineHeight = IsDigitRun(text) ? metrics.height() : std::max(metrics.boundingRect(text).height(), metrics.height());
  const QRect line(contents.x() + HorizontalMargin, contents.y() + (contents.height() - lineHeight + 1) / 2,
                   contents.width() - 2 * HorizontalMargin, lineHeight);
  const qreal width = run ? run->boundingRect().width() : laid.size().width();
  const int used = static_cast<int>(std::lround(width)) + 1;
  int scroll = 0;
  if (used <= line.width()) {
    if (prepared.align & Qt::AlignRight) scroll = used - line.width() + 1;
    if (prepared.align & Qt::AlignHCenter) scroll = (used - line.width()) / 2;
  }
  return *shaped.insert(text, {laid, run.value_or(QGlyphRun()), QPointF(line.left() - scroll, line.top())});
}

void TextBoxView::PaintRestingBox(QPainter& p, bool onDevicePixels) {
  const Look look = Current(ShownFont());
  if (!(look == prepared)) Prepare(look);
  if (onDevicePixels) {
    p.drawPixmap(0, 0, frame);
  } else {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
  }
  const QString text = QString::fromStdString(model.Text());
  if (text.isEmpty()) return;
  const Shaped& laid = ShapedText(text);
  p.setClipRect(contents, Qt::IntersectClip);
  p.setFont(prepared.font);
  p.setPen(palette().color(QPalette::Text));
  if (laid.glyphs.isEmpty()) {
    p.drawStaticText(laid.at, laid.text);
  } else {
    p.drawGlyphRun(laid.at, laid.glyphs);
  }
}

}  // namespace wg::qt
