#pragma once

#include <QLineEdit>

#include "platform/textbox.h"

namespace wg::qt {

// A one-line text field; what the user types reaches the model at once.
class TextBoxView : public QLineEdit, public ElementObserver {
 public:
  TextBoxView(TextBox& model, QWidget* parent);
  ~TextBoxView() override { model.SetObserver(nullptr); }
  void ElementChanged(Element&) override { Sync(); }

 private:
  void Sync();
  TextBox& model;
};

}  // namespace wg::qt
