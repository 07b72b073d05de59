// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/frameview.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "platform/qt/elementpainter.h"
#include "platform/qt/fonts.h"
#include "platform/qt/windowedsync.h"

namespace wg::qt {

// Draws a captioned group box from its Frame element: Sync applies geometry and font and asks for
// a repaint, while caption and back colour are read from the model at each paint.
FrameView::FrameView(Frame& model, QWidget* parent) : QWidget(parent), model(model), tracker(*this, model) {
  setObjectName(QString::fromStdString(model.FullName()));
  model.SetObserver(this);
  Sync();
}

void FrameView::Sync() {
  SyncGeometry(*this, model);
  SyncFont(*this, model.Font());
  update();
}

void FrameView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QColor back = ToQColor(model.BackColor());
  p.fillRect(rect(), back);
  const QFontMetrics metrics(font());
  // The top edge runs through the middle of the caption: at a text height of 13 the border starts
  // at y = 6.
  const int middle = metrics.height() / 2;
  qDrawShadeRect(&p, QRect(0, middle, width(), height() - middle), palette(), true, 1);
  const QString caption = QString::fromStdString(model.Caption());
  const QRect text(8, 0, metrics.horizontalAdvance(caption) + 2, metrics.height());
  // Blanks the border behind the caption, so it must follow the border's drawing.
  p.fillRect(text, back);
  p.setPen(Qt::black);
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption);
  // Comes last so that windowless children lie over border and background.
  PaintContainer(p, model, event->region());
}

}  // namespace wg::qt
