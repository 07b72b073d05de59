// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <optional>

#include "platform/services/stephistory.h"

namespace wg::qt {

// The steps of a drawing that can be taken back and brought back. A step is
// the box it changed in the drawing's pixels, with the pixels before and
// after, compressed: its cost follows what it changed, never the number of
// segments drawn, and the whole history is bounded in steps and in bytes.
class DrawingHistory {
 public:
  static constexpr int MaxSteps = StepHistory<int>::MaxSteps;
  static constexpr qsizetype MaxBytes = 96 * 1024 * 1024;

  struct Step {
    QRect box;
    // Device pixels per drawing pixel of the image the box lies in.
    qreal ratio = 1;
    QByteArray before;
    // Empty for a wipe: after it the drawing is blank.
    QByteArray after;
  };

  // A step made from the same box of two images of one size and format.
  static Step Make(const QImage& before, const QImage* after, QRect box);
  // The box's pixels as they were before (or after) the step.
  static QImage Pixels(const Step& step, bool after);

  // A new step; what could be brought back is gone.
  void Push(Step step);
  // The step to take back, which becomes the next one to bring back.
  std::optional<Step> Undo();
  // The step to bring back, which becomes the next one to take back.
  std::optional<Step> Redo();
  void Clear();

  int UndoCount() const { return steps.UndoCount(); }
  int RedoCount() const { return steps.RedoCount(); }
  qsizetype Bytes() const { return static_cast<qsizetype>(steps.Bytes()); }

 private:
  StepHistory<Step> steps{MaxBytes};
};

}  // namespace wg::qt
