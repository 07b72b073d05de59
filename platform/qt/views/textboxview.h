// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QFont>
#include <QGlyphRun>
#include <QPixmap>
#include <QRawFont>
#include <QStaticText>
#include <QTimer>
#include <optional>

#include "platform/elements/textbox.h"

namespace wg::qt {

// A one-line text field. While nobody types into it, the container beneath
// paints its frame and text (PaintResting), from a frame drawn once and a
// text laid out once per text: a run writes the clock and the two value
// boxes at every step, and a QLineEdit lays out each new text anew. With the
// focus it is the real line edit, showing the element's text as it had it;
// what the user types reaches the model at once and is replaced at the
// model's next write. The field follows the model at the start of the next
// event pass, once however often the model changed.
class TextBoxView : public QLineEdit, public ElementObserver {
 public:
  TextBoxView(TextBox& model, QWidget* parent);
  ~TextBoxView() override;
  void ElementChanged(Element&) override;

  // Paints, with `p` in the container's widget pixels, every text box of
  // `container` that shows no focus and lies in `dirty`.
  static void PaintResting(QWidget& container, QPainter& p, const QRegion& dirty, bool onDevicePixels);

  // What the box shows now, focused or not: the model's text.
  QString Shown() const { return QString::fromStdString(model.Text()); }
  // Whether the line edit is taking the model's text, not the user's typing.
  bool Following() const { return following; }
  // The font that the shown text fits the box with: the container paints
  // it so at rest, and the line edit takes it with the focus.
  const QFont& ShownFont();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Sync();
  // The line edit takes the model's text.
  void Follow();
  QFont FontFor(const QString& text);
  // Whether the container paints the box now.
  bool Resting() const { return !hasFocus(); }
  // The box as the line edit paints it without the focus, in its own pixels.
  void PaintRestingBox(QPainter& p, bool onDevicePixels);
  // The container's pixels that the box painted at rest may touch.
  QRegion BoxOnScreen(const QWidget& container) const;
  // A text laid out once, with where it goes in the box.
  struct Shaped {
    QStaticText text;
    // A digit run, when it is one: its glyphs placed from the kept digits.
    QGlyphRun glyphs;
    QPointF at;
  };
  // A character's glyph and whole advance, as shaping gives them in a run.
  struct Glyph {
    quint32 index;
    qreal advance;
  };
  // What the frame and the text's places were made for.
  struct Look {
    QSize size;
    qreal ratio = 0;
    bool enabled = false, active = false;
    qint64 palette = 0;
    QFont font;
    Qt::Alignment align;
    bool operator==(const Look&) const = default;
  };
  // What the widget's place and font were last made from.
  struct Placement {
    float left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    FontStyle font;
    qreal scale = 0;
    bool operator==(const Placement&) const = default;
  };
  Look Current(const QFont& font) const;
  void Prepare(const Look& look);
  const Shaped& ShapedText(const QString& text);
  // The glyphs and advances of the digits, blanks and points in `font`,
  // where they are the same whatever their neighbours; else none.
  struct Digits {
    QHash<QChar, Glyph> glyphs;
    QRawFont font;
    qreal baseline = 0;
  };
  static Digits ShapeDigits(const QFont& font);
  void KeepDigits();
  std::optional<QGlyphRun> DigitRun(const QString& text) const;

  TextBox& model;
  bool syncPending = false;
  bool following = false;
  Placement placed;
  // Where the container paints the box at rest, in its pixels: the
  // element's box, where the line edit may not have followed yet.
  QRect shownAt;
  QElapsedTimer lastMove;
  // Brings the line edit to the box's place once the box stops moving.
  QTimer follow;
  // The fitted font of each text shown since the box last took a new size
  // or font.
  QHash<QString, QFont> fitted;
  Look prepared;
  QPixmap frame;
  QRect contents;
  QHash<QString, Shaped> shaped;
  // Digits, blanks and points laid out once per look; empty where the face
  // shapes them differently next to each other.
  Digits digits;
  bool digitsKept = false;
  // The box's own font unfitted, the room for a text and the font's digits,
  // worked out once per size and font.
  struct Natural {
    bool made = false;
    QFont font;
    // The font digit runs are shown in: the face alone where it has them.
    QFont digitFont;
    int room = 0;
    Digits digits;
    bool digitsKept = false;
  } natural;
};

}  // namespace wg::qt
