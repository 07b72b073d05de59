// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QComboBox>

namespace wg::qt {

// An editable combo box as a screen reader sees it: named by its label, not
// by its text, which is its value. (Qt's own object names it by its text on
// Linux, where it counts on a labelling widget, which the painted labels are
// not.)
class AccessibleCombo : public QAccessibleWidget {
 public:
  explicit AccessibleCombo(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
};

}  // namespace wg::qt
