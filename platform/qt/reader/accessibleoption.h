// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QRadioButton>

namespace wg::qt {

// An option button as a screen reader sees it: a radio button of its
// group, checked while it is the one chosen, which a reader can press.
class AccessibleOption : public QAccessibleWidget {
 public:
  explicit AccessibleOption(QRadioButton* option);
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  QRadioButton* Option() const { return static_cast<QRadioButton*>(widget()); }
};

}  // namespace wg::qt
