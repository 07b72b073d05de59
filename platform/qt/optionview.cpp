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
  setText(QString::fromStdString(model.Caption()));
  setFont(ToQFont(model.Font()));
  if (isChecked() != model.Value()) setChecked(model.Value());
}

}  // namespace wg::qt
