// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

#include "platform/elements/combobox.h"

namespace wg::qt {

// An editable drop-down box: a picked item or typed text reaches the model.
class ComboView : public QComboBox, public ElementObserver {
 public:
  ComboView(ComboBox& model, QWidget* parent);
  ~ComboView() override { model.SetObserver(nullptr); }
  void ElementChanged(Element&) override { Sync(); }

 private:
  void Sync();
  qreal TextRoom() const;
  ComboBox& model;
};

}  // namespace wg::qt
