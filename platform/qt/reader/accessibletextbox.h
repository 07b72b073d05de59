// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

#include "platform/qt/views/textboxview.h"

namespace wg::qt {

// A text box as a screen reader sees it: an editable text whose text is the
// model's at every moment, also while the container paints the box and the
// line edit inside holds an older text.
class AccessibleTextBox : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleTextBox(TextBoxView* box);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  TextBoxView* Box() const { return static_cast<TextBoxView*>(widget()); }
  // The line edit's cursor and selection mean something only while it
  // holds the shown text.
  bool Editing() const;
};

}  // namespace wg::qt
