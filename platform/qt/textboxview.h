// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include "platform/textbox.h"

namespace wg::qt {

// A one-line text field; what the user types reaches the model at once.
// The field follows the model at the start of the next event pass, once
// however often the model changed: a run moves the value boxes and sets
// three texts at every step, and laying out a text in a QLineEdit costs far
// more than the step itself.
class TextBoxView : public QLineEdit, public ElementObserver {
 public:
  TextBoxView(TextBox& model, QWidget* parent);
  ~TextBoxView() override;
  void ElementChanged(Element&) override;

 private:
  void Sync();
  TextBox& model;
  bool syncPending = false;
};

}  // namespace wg::qt
