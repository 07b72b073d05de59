// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include "platform/elements/button.h"

namespace wg::qt {

// A push button whose whole face is painted in the element's colour.
class ButtonView : public QPushButton, public ElementObserver {
 public:
  ButtonView(Button& model, QWidget* parent);
  ~ButtonView() override { model.SetObserver(nullptr); }
  void ElementChanged(Element&) override { Sync(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Sync();
  Button& model;
};

}  // namespace wg::qt
