// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include "platform/elements/canvas.h"
#include "platform/elements/drawinglayer.h"
#include "platform/services/stephistory.h"

namespace wg::web {

class WebBoard;

// The canvas's drawing layer, kept by the page at the board's resolution;
// each line marks its box for the next paint. Strokes and wipes are steps
// to take back and bring back, as in the window; the page keeps each
// step's pixels (page/layersteps.js) and forgets them when a step is
// dropped.
class WebDrawingLayer : public DrawingLayer {
 public:
  // The bytes of pixels the page keeps for the steps, at most.
  static constexpr std::size_t MaxBytes = 96 * 1024 * 1024;

  WebDrawingLayer(Canvas& canvas, WebBoard& board);
  ~WebDrawingLayer() override;
  WebDrawingLayer(const WebDrawingLayer&) = delete;
  WebDrawingLayer& operator=(const WebDrawingLayer&) = delete;

  void Wipe(Rgb background) override;
  void DrawLine(float x1, float y1, float x2, float y2, Rgb color, float width) override;

  // A stroke is everything drawn from its start to its end, one step.
  void BeginStroke();
  void EndStroke();
  // Take back or bring back one step; false when there is none.
  bool Undo();
  bool Redo();
  int UndoCount() const { return history.UndoCount(); }
  int RedoCount() const { return history.RedoCount(); }

 private:
  // A step is the number the page keeps its pixels by; dropped, the page
  // forgets them.
  class Step {
   public:
    explicit Step(int id) : id(id) {}
    Step(Step&& other) noexcept : id(other.id) { other.id = -1; }
    Step& operator=(Step&& other) noexcept {
      std::swap(id, other.id);
      return *this;
    }
    ~Step();
    int Id() const { return id; }

   private:
    int id;
  };
  void CommitStroke();
  void Apply(const Step* step, bool after);

  Canvas& canvas;
  WebBoard& board;
  StepHistory<Step> history{MaxBytes};
  int nextId = 0;
  bool stroking = false;
  bool keptBefore = false;
  // The open stroke's box in canvas pixels: left, top, right, bottom.
  float box[4] = {};
  bool boxEmpty = true;
};

}  // namespace wg::web
