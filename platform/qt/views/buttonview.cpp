// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/buttonview.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <qdrawutil.h>

#include "platform/qt/views/elementpainter.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/windowedsync.h"

namespace wg::qt {
namespace {

// The caption keeps this far from the face's edges: the border's two pixels
// and two more, so that it never touches the border.
constexpr int CaptionInset = 4;

}  // namespace

ButtonView::ButtonView(Button& model, QWidget* parent) : QPushButton(parent), model(model) {
  setObjectName(QString::fromStdString(model.FullName()));
  setAccessibleName(QString::fromStdString(model.Caption()));
  connect(this, &QPushButton::clicked, this, [this] { this->model.Click(); });
  model.SetObserver(this);
  Sync();
}

void ButtonView::Sync() {
  SyncGeometry(*this, model);
  if (text() != QString::fromStdString(model.Caption())) setText(QString::fromStdString(model.Caption()));
  SyncFont(*this, model.Font(), text(), model.Width() - 2 * CaptionInset);
  setEnabled(model.Enabled());
  update();
}

void ButtonView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor face = ToQColor(model.BackColor());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Button, face);
  const bool sunken = isDown();
  const QBrush brush(face);
  qDrawWinButton(&p, rect(), palette, sunken, &brush);
  QRect text = rect().adjusted(2, 2, -2, -2);
  if (sunken) text.translate(1, 1);
  p.setFont(font());
  if (isEnabled()) {
    p.setPen(Qt::black);
  } else {
    // The engraved grey of a disabled caption.
    p.setPen(Qt::white);
    p.drawText(text.translated(1, 1), Qt::AlignCenter, this->text());
    p.setPen(QColor(0x80, 0x80, 0x80));
  }
  // On one line, as the caption was fitted to the face.
  p.drawText(text, Qt::AlignCenter, this->text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(4, 4, -4, -4);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }
}

}  // namespace wg::qt
