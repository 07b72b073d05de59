// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webdrawinglayer.h"

#include <algorithm>
#include <cmath>

#include "platform/web/pagecalls.h"
#include "platform/web/webboard.h"

namespace wg::web {

// Draws lines into a layer the page holds, records them as steps to take back, and marks on the
// board what must be repainted. DrawLine opens a stroke if none is open and grows one box around
// its lines; CommitStroke turns that box into a numbered step in the history. Wipe, Undo and Redo
// commit first, so that lines still pending become a step of their own before the layer changes
// under them.
WebDrawingLayer::Step::~Step() {
  // A moved-from step holds -1, so only the step that took the number over has the page forget it.
  if (id >= 0) page::ForgetStep(id);
}

WebDrawingLayer::WebDrawingLayer(Canvas& canvas, WebBoard& board) : canvas(canvas), board(board) {
  canvas.SetLayer(this);
}

WebDrawingLayer::~WebDrawingLayer() { canvas.SetLayer(nullptr); }

// The layer is transparent where nothing is drawn: wiped, it shows the
// canvas's own background again. The open stroke's step ends here and the
// stroke stays open: held on, the pen draws on after the wipe.
void WebDrawingLayer::Wipe(Rgb) {
  CommitStroke();
  const int id = nextId++;
  // Kept before LayerWipe clears the layer; when the page reports no bytes, no step is pushed.
  const auto bytes = static_cast<std::size_t>(page::KeepWipe(id));
  if (bytes > 0) history.Push(Step(id), bytes);
  page::LayerWipe();
  board.Dirty(board.CanvasClient(canvas));
}

void WebDrawingLayer::DrawLine(float x1, float y1, float x2, float y2, Rgb color, float width) {
  if (!stroking) BeginStroke();
  // Once per stroke, ahead of its first line, while the layer still shows what Undo must bring
  // back.
  if (!keptBefore) {
    page::KeepBeforeStroke();
    keptBefore = true;
  }
  page::LayerLine(x1, y1, x2, y2, color, width);
  // A line of width 6 from (10, 20) to (30, 20) has half = 4 and the box 6, 16, 34, 24.
  const float half = width / 2 + 1;
  const PixelBox client = board.CanvasClient(canvas);
  const float left = std::min(x1, x2) - half;
  const float top = std::min(y1, y2) - half;
  const float right = std::max(x1, x2) + half;
  const float bottom = std::max(y1, y2) + half;
  if (boxEmpty) {
    box[0] = left;
    box[1] = top;
    box[2] = right;
    box[3] = bottom;
    boxEmpty = false;
  } else {
    box[0] = std::min(box[0], left);
    box[1] = std::min(box[1], top);
    box[2] = std::max(box[2], right);
    box[3] = std::max(box[3], bottom);
  }
  // Rounded outward, so that partly covered edge pixels are repainted too.
  const int l = static_cast<int>(std::floor(left));
  const int t = static_cast<int>(std::floor(top));
  const int r = static_cast<int>(std::ceil(right));
  const int b = static_cast<int>(std::ceil(bottom));
  board.Dirty(PixelBox{client.Left + l, client.Top + t, r - l, b - t}.Intersected(client));
}

void WebDrawingLayer::BeginStroke() {
  CommitStroke();
  stroking = true;
}

void WebDrawingLayer::EndStroke() {
  CommitStroke();
  stroking = false;
}

void WebDrawingLayer::CommitStroke() {
  if (stroking && !boxEmpty && keptBefore) {
    const int id = nextId++;
    const int bytes = page::KeepStroke(id, box[0], box[1], box[2] - box[0], box[3] - box[1]);
    history.Push(Step(id), static_cast<std::size_t>(bytes));
  }
  // Cleared even when no step was made: after a wipe the stroke is still open, and its next line
  // must keep the layer anew and start a new box.
  keptBefore = false;
  boxEmpty = true;
}

bool WebDrawingLayer::Undo() {
  EndStroke();
  const Step* step = history.Undo();
  Apply(step, false);
  return step != nullptr;
}

bool WebDrawingLayer::Redo() {
  EndStroke();
  const Step* step = history.Redo();
  Apply(step, true);
  return step != nullptr;
}

void WebDrawingLayer::Apply(const Step* step, bool after) {
  if (step == nullptr) return;
  page::ApplyStep(step->Id(), after);
  board.Dirty(board.CanvasClient(canvas));
}

}  // namespace wg::web
