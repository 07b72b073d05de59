// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/reader/accessibletextbox.h"

#include <QFontMetrics>
#include <algorithm>

namespace wg::qt {

// Serves a text box's content from its shown text, and its cursor and selection from the line
// edit. The two share offsets only while their texts are equal, so Editing guards each use of the
// cursor or selection; otherwise the caret is reported at the end, no selection exists and
// requests to change either are dropped.
AccessibleTextBox::AccessibleTextBox(TextBoxView* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTextBox::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Box()->Shown();
  return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleTextBox::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.editable = !Box()->isReadOnly();
  s.selectableText = true;
  return s;
}

bool AccessibleTextBox::Editing() const { return Box()->hasFocus() && Box()->text() == Box()->Shown(); }

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // The outputs are already zero here, so an early return still leaves the caller a defined, empty
  // range. Index 0 is the one selection there can be.
  if (selectionIndex != 0 || !Editing() || !Box()->hasSelectedText()) return;
  *startOffset = Box()->selectionStart();
  *endOffset = *startOffset + static_cast<int>(Box()->selectedText().size());
}

int AccessibleTextBox::selectionCount() const { return Editing() && Box()->hasSelectedText() ? 1 : 0; }

void AccessibleTextBox::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleTextBox::removeSelection(int selectionIndex) {
  if (selectionIndex == 0 && Editing()) Box()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0 || !Editing()) return;
  // The line edit takes a start and a length: offsets 2 to 5 become start 2, length 3.
  Box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::cursorPosition() const {
  return Editing() ? Box()->cursorPosition() : characterCount();
}

void AccessibleTextBox::setCursorPosition(int position) {
  if (Editing()) Box()->setCursorPosition(position);
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const {
  const QString shown = Box()->Shown();
  const int start = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
  // A negative end means the end of the text, and an end before the start is raised to it: in
  // "abcd", (1, -1) gives "bcd" and (3, 1) gives an empty string.
  const int end = endOffset < 0 ? static_cast<int>(shown.size()) : std::clamp(endOffset, start, static_cast<int>(shown.size()));
  return shown.mid(start, end - start);
}

int AccessibleTextBox::characterCount() const { return static_cast<int>(Box()->Shown().size()); }

// The characters stand in one line across the box, as the box aligns them.
QRect AccessibleTextBox::characterRect(int offset) const {
  const QString shown = Box()->Shown();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics(Box()->font());
  const QRect box = rect();
  const int width = metrics.horizontalAdvance(shown);
  int left = box.left() + 2;
  // For a box with left 100 and width 80, right() is 179, so a text 30 wide starts at 147 aligned
  // right, 125 centred and 102 otherwise.
  if (Box()->alignment() & Qt::AlignRight) left = box.right() - 2 - width;
  if (Box()->alignment() & Qt::AlignHCenter) left = box.left() + (box.width() - width) / 2;
  // Measures the whole prefix instead of adding up single characters, so kerning within it counts.
  const int x = left + metrics.horizontalAdvance(shown.left(offset));
  return {x, box.top() + (box.height() - metrics.height()) / 2, metrics.horizontalAdvance(shown.at(offset)), metrics.height()};
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const {
  // Searches the characterRect results, so hit testing follows the same alignment; a point above
  // or below the line of text gives -1.
  for (int k = 0; k < characterCount(); ++k)
    if (characterRect(k).contains(point)) return k;
  return -1;
}

// Reports the whole text as one run without attributes, whatever offset is asked.
QString AccessibleTextBox::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace wg::qt
