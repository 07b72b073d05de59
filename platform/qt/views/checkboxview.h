// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

#include "platform/elements/checkbox.h"

namespace wg::qt {

// A check box that shows only its box, drawn by the style at the layout's
// size and scaled with the form.
class CheckBoxView : public QCheckBox, public ElementObserver {
 public:
  CheckBoxView(CheckBox& model, QWidget* parent);
  ~CheckBoxView() override { model.SetObserver(nullptr); }
  void ElementChanged(Element&) override { Sync(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& position) const override;

 private:
  void Sync();
  CheckBox& model;
};

}  // namespace wg::qt
