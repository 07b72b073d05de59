// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/board/boardpicture.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QWidget>
#include <algorithm>

#include "platform/qt/views/formview.h"
#include "platform/qt/views/syncqueue.h"

namespace wg::qt {

void PaintBoard(QPainter& painter, FormView& board, const QRectF& area) {
  const bool was = board.PaintingPicture();
  board.SetPaintingPicture(true);
  // The widgets follow the model at the start of a pass; a picture taken
  // between two passes shows the model as it is now.
  SyncQueue::Drain();
  // The picture is the layout at its own size, painted at the target's
  // resolution: a window shown scaled is laid out at its own size for it, so
  // its texts and widgets are those of the layout, and put back after.
  const qreal shown = board.Scale();
  board.SetScale(1);
  SyncQueue::Drain();
  const QSizeF size = board.size();
  const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
  painter.save();
  painter.translate(area.center() - QPointF(size.width(), size.height()) * scale / 2);
  painter.scale(scale, scale);
  board.render(&painter, QPoint(), QRegion(board.rect()), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.restore();
  board.SetScale(shown);
  SyncQueue::Drain();
  board.SetPaintingPicture(was);
}

QImage BoardImage(FormView& board, qreal ratio) {
  const QSizeF layout = board.LayoutSize();
  QImage image((layout * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(board.palette().window().color());
  QPainter painter(&image);
  PaintBoard(painter, board, QRectF(QPointF(0, 0), layout));
  painter.end();
  return image;
}

bool PaintBoardPage(QPagedPaintDevice& device, FormView& board) {
  // The device's own size is the page within its margins.
  const QRectF area(0, 0, device.width(), device.height());
  QPainter painter;
  if (device.devType() != QInternal::Printer) {
    if (!painter.begin(&device)) return false;
    PaintBoard(painter, board, area);
    return painter.end();
  }
  // Widgets rendered straight onto a printer reach it as one raster image of
  // the page; recorded first, the board is printed as the vectors and texts
  // it was painted with.
  QPicture picture;
  QPainter recorder(&picture);
  PaintBoard(recorder, board, area);
  recorder.end();
  if (!painter.begin(&device)) return false;
  // A picture plays back scaled from its own resolution to the device's;
  // it was recorded in the device's pixels already.
  painter.scale(qreal(picture.logicalDpiX()) / device.logicalDpiX(), qreal(picture.logicalDpiY()) / device.logicalDpiY());
  painter.drawPicture(0, 0, picture);
  return painter.end();
}

}  // namespace wg::qt
