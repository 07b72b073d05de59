// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/frameview.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "platform/qt/views/elementpainter.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/windowedsync.h"

namespace wg::qt {

FrameView::FrameView(Frame& model, QWidget* parent) : QWidget(parent), model(model), tracker(*this, model) {
  setObjectName(QString::fromStdString(model.FullName()));
  model.SetObserver(this);
  Sync();
}

void FrameView::Sync() {
  SyncGeometry(*this, model);
  SyncFont(*this, model.Font(), QString::fromStdString(model.Caption()), CaptionRoom());
  update();
}

// The caption stands 8 pixels in from the left and keeps as far from the
// right edge.
qreal FrameView::CaptionRoom() const { return model.Width() - 16 - 2; }

// Painted in layout pixels with the painter scaled, so that the etched
// border and the caption keep their places at every scale.
void FrameView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const qreal scale = LayoutScaleOf(*this);
  const QColor back = ToQColor(model.BackColor());
  p.fillRect(rect(), back);
  p.scale(scale, scale);
  const QString caption = QString::fromStdString(model.Caption());
  const QFont layoutFont = FittedFont(model.Font(), caption, CaptionRoom());
  const QFontMetrics metrics(layoutFont);
  const int w = static_cast<int>(model.Width());
  const int h = static_cast<int>(model.Height());
  const int middle = metrics.height() / 2;
  qDrawShadeRect(&p, QRect(0, middle, w, h - middle), palette(), true, 1);
  const QRect text(8, 0, metrics.horizontalAdvance(caption) + 2, metrics.height());
  p.fillRect(text, back);
  p.setFont(layoutFont);
  p.setPen(Qt::black);
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption);
  const QRectF dirty = event->region().boundingRect();
  PaintContainer(p, model, QRectF(dirty.topLeft() / scale, dirty.size() / scale), false);
}

}  // namespace wg::qt
