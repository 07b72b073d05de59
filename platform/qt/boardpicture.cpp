// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/boardpicture.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QWidget>
#include <algorithm>

#include "platform/qt/syncqueue.h"

namespace wg::qt {

void PaintBoard(QPainter& painter, QWidget& board, const QRectF& area) {
  // The widgets follow the model at the start of a pass; a picture taken
  // between two passes shows the model as it is now.
  SyncQueue::Drain();
  const QSizeF size = board.size();
  const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
  painter.save();
  painter.translate(area.center() - QPointF(size.width(), size.height()) * scale / 2);
  painter.scale(scale, scale);
  board.render(&painter, QPoint(), QRegion(board.rect()), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.restore();
}

QImage BoardImage(QWidget& board, qreal ratio) {
  QImage image((QSizeF(board.size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(board.palette().window().color());
  QPainter painter(&image);
  PaintBoard(painter, board, QRectF(QPointF(0, 0), QSizeF(board.size())));
  painter.end();
  return image;
}

bool PaintBoardPage(QPagedPaintDevice& device, QWidget& board) {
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
