// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/checkboxview.h"

#include "platform/qt/windowedsync.h"

namespace wg::qt {

CheckBoxView::CheckBoxView(CheckBox& model, QWidget* parent) : QCheckBox(parent), model(model) {
  setObjectName(QString::fromStdString(model.FullName()));
  SetBackground(*this, model.BackColor());
  // The box has taken its new state when `clicked` arrives; the model then
  // takes the same state and runs its action.
  connect(this, &QCheckBox::clicked, this, [this] { this->model.Click(); });
  model.SetObserver(this);
  Sync();
}

void CheckBoxView::Sync() {
  SyncGeometry(*this, model);
  if (isChecked() != (model.Value() != 0)) setChecked(model.Value() != 0);
}

}  // namespace wg::qt
