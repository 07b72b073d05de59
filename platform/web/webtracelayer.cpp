// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webtracelayer.h"

#include <cmath>

#include "platform/web/webboard.h"

namespace wg::web {

// Registers itself as the canvas's trace layer and turns each reported change into a box of window
// pixels for the board to repaint, clipped to the canvas's client area.
WebTraceLayer::WebTraceLayer(Canvas& canvas, WebBoard& board) : canvas(canvas), board(board) {
  canvas.SetTraceLayer(this);
}

WebTraceLayer::~WebTraceLayer() {
  // A layer set on the canvas since then stays in place.
  if (canvas.TraceLayerOf() == this) canvas.SetTraceLayer(nullptr);
}

void WebTraceLayer::TracesChanged(const std::optional<TraceBox>& box) {
  const PixelBox client = board.CanvasClient(canvas);
  if (!box) {
    board.Dirty(client);
    return;
  }
  // Rounded outward to cover partial pixels: Left 10.4 with Width 5.2 becomes 10 to 16.
  const int left = static_cast<int>(std::floor(box->Left));
  const int top = static_cast<int>(std::floor(box->Top));
  const int right = static_cast<int>(std::ceil(box->Left + box->Width));
  const int bottom = static_cast<int>(std::ceil(box->Top + box->Height));
  board.Dirty(PixelBox{client.Left + left, client.Top + top, right - left, bottom - top}.Intersected(client));
}

}  // namespace wg::web
