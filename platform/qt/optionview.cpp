// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/optionview.h"

#include "platform/qt/fonts.h"
#include "platform/qt/windowedsync.h"

namespace wg::qt {

OptionView::OptionView(OptionButton& model, QWidget* parent) : QRadioButton(parent), model(model) {
  setObjectName(QString::fromStdString(model.FullName()));
  setAutoExclusive(false);
  SetBackground(*this, model.BackColor());
  connect(this, &QRadioButton::clicked, this, [this] { this->model.Select(); });
  model.SetObserver(this);
  Sync();
}

void OptionView::Sync() {
  SyncGeometry(*this, model);
  if (text() != QString::fromStdString(model.Caption())) setText(QString::fromStdString(model.Caption()));
  SyncFont(*this, model.Font());
  if (isChecked() != model.Value()) setChecked(model.Value());
}

}  // namespace wg::qt
