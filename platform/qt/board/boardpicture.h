// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRectF>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace wg::qt {

class FormView;

// The board as the class sees it: the layout widget with every element in
// its stacking order, the drawing and the controls as they are drawn,
// painted by the same code as the screen onto any paint device. The painter
// is scaled, so lines and texts are drawn at the device's resolution, as
// vectors on a page.

// The ratio of a copied or saved picture: 2048 x 1374 for the layout,
// sharp on a projector and on a slide.
constexpr qreal PictureRatio = 2;

// Paints `board` into `area` (the painter's units), as large as fits, centred.
void PaintBoard(QPainter& painter, FormView& board, const QRectF& area);

// The board at `ratio` device pixels per layout pixel.
QImage BoardImage(FormView& board, qreal ratio);

// One page of a PDF writer or a printer: the board fitted within the page's
// margins. False when the device cannot be painted on.
bool PaintBoardPage(QPagedPaintDevice& device, FormView& board);

}  // namespace wg::qt
