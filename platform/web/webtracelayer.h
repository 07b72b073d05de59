// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/elements/canvas.h"
#include "platform/elements/canvastrace.h"

namespace wg::web {

class WebBoard;

// The canvas's traces on the page's board: each change marks the box it
// names, or the whole canvas, for the next paint.
class WebTraceLayer : public TraceLayer {
 public:
  WebTraceLayer(Canvas& canvas, WebBoard& board);
  ~WebTraceLayer() override;
  WebTraceLayer(const WebTraceLayer&) = delete;
  WebTraceLayer& operator=(const WebTraceLayer&) = delete;

  void TracesChanged(const std::optional<TraceBox>& box) override;

 private:
  Canvas& canvas;
  WebBoard& board;
};

}  // namespace wg::web
