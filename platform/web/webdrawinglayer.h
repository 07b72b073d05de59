// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/canvas.h"
#include "platform/drawinglayer.h"

namespace wg::web {

class WebBoard;

// The canvas's drawing layer, kept by the page at the board's resolution;
// each line marks its box for the next paint.
class WebDrawingLayer : public DrawingLayer {
 public:
  WebDrawingLayer(Canvas& canvas, WebBoard& board);
  ~WebDrawingLayer() override;
  WebDrawingLayer(const WebDrawingLayer&) = delete;
  WebDrawingLayer& operator=(const WebDrawingLayer&) = delete;

  void Wipe(Rgb background) override;
  void DrawLine(float x1, float y1, float x2, float y2, Rgb color, float width) override;

 private:
  Canvas& canvas;
  WebBoard& board;
};

}  // namespace wg::web
