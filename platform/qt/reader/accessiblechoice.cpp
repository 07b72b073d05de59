// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/reader/accessiblechoice.h"

namespace wg::qt {

// Answers from the combo box's current text, read afresh each time, both as the value and as
// read-only text. The cast to the text base must come before the pointer turns into void*, since
// that base may lie at another address than the object.
void* AccessibleChoice::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleChoice::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Chosen();
  return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleChoice::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.expandable = true;
  return s;
}

QString AccessibleChoice::text(int startOffset, int endOffset) const {
  const QString chosen = Chosen();
  if (startOffset < 0) startOffset = 0;
  // A negative end means the end of the text: for five characters, (1, -1) gives the last four and
  // (3, 2) gives an empty string.
  if (endOffset < 0 || endOffset > chosen.size()) endOffset = static_cast<int>(chosen.size());
  return startOffset < endOffset ? chosen.mid(startOffset, endOffset - startOffset) : QString();
}

int AccessibleChoice::characterCount() const { return static_cast<int>(Chosen().size()); }

QString AccessibleChoice::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

}  // namespace wg::qt
