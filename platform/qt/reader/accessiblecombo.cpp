// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/reader/accessiblecombo.h"

namespace wg::qt {

// Takes the value and the editable state from the combo box at each question, and leaves other
// texts, the name among them, to the base class.
QString AccessibleCombo::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return static_cast<const QComboBox*>(widget())->currentText();
  return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleCombo::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.editable = static_cast<const QComboBox*>(widget())->isEditable();
  s.expandable = true;
  return s;
}

}  // namespace wg::qt
