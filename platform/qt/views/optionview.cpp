// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/optionview.h"

#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/scaledcontrol.h"
#include "platform/qt/views/windowedsync.h"

namespace wg::qt {

OptionView::OptionView(OptionButton& model, QWidget* parent) : QRadioButton(parent), model(model) {
  setObjectName(QString::fromStdString(model.FullName()));
  // One group per container, as Qt's radio buttons of one parent form: a click
  // on the selected option keeps its mark, and the arrow keys move the choice
  // to the neighbouring option and click it.
  setAutoExclusive(true);
  SetBackground(*this, model.BackColor());
  connect(this, &QRadioButton::clicked, this, [this] {
    this->model.Select();
    // Choosing the option that is chosen already changes nothing in the
    // model, so nothing else would bring the view back to it.
    Sync();
  });
  model.SetObserver(this);
  Sync();
}

void OptionView::Sync() {
  SyncGeometry(*this, model);
  if (text() != QString::fromStdString(model.Caption())) setText(QString::fromStdString(model.Caption()));
  SyncFont(*this, model.Font(), text(), CaptionRoom());
  if (isChecked() != model.Value()) setChecked(model.Value());
}

// The width beside the mark at the layout's size, where the style draws the
// caption.
qreal OptionView::CaptionRoom() const {
  QStyleOptionButton option;
  option.initFrom(this);
  option.rect = LayoutSizeRect(model);
  return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).width();
}

void OptionView::paintEvent(QPaintEvent* event) {
  const qreal scale = LayoutScaleOf(*this);
  if (scale == 1) {
    QRadioButton::paintEvent(event);
    return;
  }
  QStyleOptionButton option;
  initStyleOption(&option);
  const QFont caption = FittedFont(model.Font(), text(), CaptionRoom());
  PaintAtLayoutSize(*this, model, scale, option, QStyle::CE_RadioButton, &caption);
}

}  // namespace wg::qt
