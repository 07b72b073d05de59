// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

#include "platform/elements/optionbutton.h"

namespace wg::qt {

// An option mark with its caption; the model keeps the group's one choice and
// the view always shows it.
class OptionView : public QRadioButton, public ElementObserver {
 public:
  OptionView(OptionButton& model, QWidget* parent);
  ~OptionView() override { model.SetObserver(nullptr); }
  void ElementChanged(Element&) override { Sync(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Sync();
  qreal CaptionRoom() const;
  OptionButton& model;
};

}  // namespace wg::qt
