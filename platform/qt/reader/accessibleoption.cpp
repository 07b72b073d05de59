// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/reader/accessibleoption.h"

#include "platform/qt/reader/accessiblecanvas.h"
#include "platform/qt/reader/accessiblepengroup.h"

namespace wg::qt {

// Lets a reader find, read and press a radio button. The parent answer leads through the canvas's
// group, so that walking up from an option agrees with the group's own list of children.
AccessibleOption::AccessibleOption(QRadioButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

// On the canvas, the options belong to the pen palette's group.
QAccessibleInterface* AccessibleOption::parent() const {
  QAccessibleInterface* container = QAccessibleWidget::parent();
  if (auto* canvas = dynamic_cast<AccessibleCanvas*>(container)) return canvas->Group();
  return container;
}

QString AccessibleOption::text(QAccessible::Text kind) const {
  const QString own = QAccessibleWidget::text(kind);
  // The caption stands in only when the base class finds no name.
  if (kind == QAccessible::Name && own.isEmpty()) return Option()->text();
  return own;
}

QAccessible::State AccessibleOption::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.checkable = true;
  s.checked = Option()->isChecked();
  return s;
}

QStringList AccessibleOption::actionNames() const {
  return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleOption::doAction(const QString& action) {
  if (action == pressAction()) {
    // A click emits the button's clicked signal, as a user's press does; setting the checked state
    // alone would not, and code listening for clicks would miss the choice.
    Option()->click();
    return;
  }
  QAccessibleWidget::doAction(action);
}

}  // namespace wg::qt
