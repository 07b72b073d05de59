// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/optionview.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/qt/fonts.h"
#include "platform/qt/windowedsync.h"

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
  SyncFont(*this, model.Font(), text());
  if (isChecked() != model.Value()) setChecked(model.Value());
}

void OptionView::paintEvent(QPaintEvent* event) {
  const qreal scale = LayoutScaleOf(*this);
  if (scale == 1) {
    QRadioButton::paintEvent(event);
    return;
  }
  // The mark and its caption as the style draws them at the layout's size,
  // scaled by the painter: the style's mark has one size at every scale, so
  // a window scaled down would crowd it against the captions and cut the
  // last of them.
  QStylePainter p(this);
  p.scale(scale, scale);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QFont font = CaptionFont(model.Font(), text());
  p.setFont(font);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.rect = QRect(0, 0, static_cast<int>(model.Width()), static_cast<int>(model.Height()));
  option.fontMetrics = QFontMetrics(font);
  p.drawControl(QStyle::CE_RadioButton, option);
}

}  // namespace wg::qt
