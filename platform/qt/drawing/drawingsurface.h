// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QSize>

#include "platform/qt/drawing/drawinghistory.h"

class QPainter;

namespace wg::qt {

// The canvas's drawing: free-hand strokes beneath every element. It is kept
// twice at most: as a master at the finest resolution it has been shown at,
// but never finer than a screen can show and never coarser than two device
// pixels per canvas pixel (so that a picture of the board at ratio 2 is
// sharp), and at the resolution where it is shown now when that differs. Every segment is drawn
// into both; a change of scale resamples the master. Nothing is allocated
// before the first stroke, and memory and rescaling cost the same however
// long the lesson has been.
class DrawingSurface {
 public:
  // The master is never coarser than this.
  static constexpr qreal MinMasterRatio = 2;

  // Logical size of the canvas client and device pixels per logical pixel
  // where it is shown; keeps what was drawn.
  void Fit(QSize size, qreal ratio);
  // The finest ratio the canvas could be shown at on any screen.
  void SetFinestRatio(qreal ratio) { finestRatio = ratio; }
  // Wipes the drawing; the wipe is a step that Undo takes back.
  void Wipe(QColor background);
  // Draws one segment with round ends; returns the logical box it touched.
  QRect DrawLine(const QLineF& segment, const QColor& color, qreal width);
  // Paints the drawing under `box` (logical pixels) with the painter as set,
  // from the master when the painter's device is finer than the screen.
  void Paint(QPainter& p, const QRect& box) const;
  bool Blank() const { return master.isNull(); }
  QColor Background() const { return background; }
  void SetBackground(QColor color) {
    if (!background.isValid()) background = color;
  }
  // The drawing at the resolution where it is shown; null while blank.
  const QImage& Image() const { return shown.isNull() ? master : shown; }
  const QImage& Master() const { return master; }

  // A stroke is everything drawn from its start to its end, one step to take
  // back. Segments drawn outside a stroke start one of their own.
  void BeginStroke();
  void EndStroke();
  // Take back or bring back one step; false when there is none.
  bool Undo();
  bool Redo();
  const DrawingHistory& History() const { return history; }

 private:
  void Allocate();
  qreal MasterRatioFor(qreal wanted) const;
  void Resample();
  void Apply(const DrawingHistory::Step& step, bool after);
  // Keeps the open stroke so far as a step of its own; the stroke stays
  // open or closed as it was.
  void CommitStroke();

  QSize size;
  qreal ratio = 1;
  // The finest ratio the canvas has been shown at.
  qreal finestShown = 1;
  qreal finestRatio = 8;
  QImage master;
  // Null when the canvas is shown at the master's own resolution.
  QImage shown;
  QColor background;

  DrawingHistory history;
  bool stroking = false;
  // The master as the open stroke found it, shared until the stroke's first
  // segment copies it.
  QImage beforeStroke;
  QRect strokeBox;
};

}  // namespace wg::qt
