// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QComboBox>

namespace wg::qt {

// A combo box that only chooses among its items, as a screen reader sees it:
// named by its accessible name or its label, its text the item chosen.
// (Qt's own object names it by the item on Linux and has no text, so a
// reader says either what is chosen or what the choice is for, never both.)
class AccessibleChoice : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleChoice(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;

  // The chosen item as read-only text.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}

 private:
  QString Chosen() const { return static_cast<const QComboBox*>(widget())->currentText(); }
};

}  // namespace wg::qt
