// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webdrawinglayer.h"

#include <algorithm>
#include <cmath>

#include "platform/web/pagecalls.h"
#include "platform/web/webboard.h"

namespace wg::web {

// Sends wipes and lines to the page and marks the changed part of the board dirty. The constructor
// registers the layer with the canvas and the destructor clears that pointer, so the canvas must
// outlive the layer.
WebDrawingLayer::WebDrawingLayer(Canvas& canvas, WebBoard& board) : canvas(canvas), board(board) {
  canvas.SetLayer(this);
}

WebDrawingLayer::~WebDrawingLayer() { canvas.SetLayer(nullptr); }

// The layer is transparent where nothing is drawn: wiped, it shows the
// canvas's own background again.
void WebDrawingLayer::Wipe(Rgb) {
  page::LayerWipe();
  board.Dirty(board.CanvasClient(canvas));
}

void WebDrawingLayer::DrawLine(float x1, float y1, float x2, float y2, Rgb color, float width) {
  page::LayerLine(x1, y1, x2, y2, color, width);
  const float half = width / 2 + 1;
  const PixelBox client = board.CanvasClient(canvas);
  // Floor and ceil widen the box to whole pixels: x from 10.5 to 20 at width 2 gives half 2, left
  // 8 and right 22.
  const int left = static_cast<int>(std::floor(std::min(x1, x2) - half));
  const int top = static_cast<int>(std::floor(std::min(y1, y2) - half));
  const int right = static_cast<int>(std::ceil(std::max(x1, x2) + half));
  const int bottom = static_cast<int>(std::ceil(std::max(y1, y2) + half));
  board.Dirty(PixelBox{client.Left + left, client.Top + top, right - left, bottom - top}.Intersected(client));
}

}  // namespace wg::web
