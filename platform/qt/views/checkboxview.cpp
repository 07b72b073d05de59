// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/checkboxview.h"

#include "platform/qt/views/scaledcontrol.h"
#include "platform/qt/views/windowedsync.h"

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

void CheckBoxView::paintEvent(QPaintEvent* event) {
  const qreal scale = LayoutScaleOf(*this);
  if (scale == 1) {
    QCheckBox::paintEvent(event);
    return;
  }
  QStyleOptionButton option;
  initStyleOption(&option);
  PaintAtLayoutSize(*this, model, scale, option, QStyle::CE_CheckBox);
}

// Where the box is at the layout's size, scaled.
bool CheckBoxView::hitButton(const QPoint& position) const {
  const qreal scale = LayoutScaleOf(*this);
  if (scale == 1) return QCheckBox::hitButton(position);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.rect = LayoutSizeRect(model);
  const QRect box = style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, this);
  return box.contains((QPointF(position) / scale).toPoint());
}

}  // namespace wg::qt
