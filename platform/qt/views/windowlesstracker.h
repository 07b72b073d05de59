// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QLineF>
#include <QRectF>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "platform/elements/container.h"
#include "platform/qt/views/dirtyboxes.h"

namespace wg::qt {

class Board;

// Watches the windowless children of a container and repaints only the
// pixels that a change touches: a marker's old and new box, a moving line's
// old and new band, and of a line that grows from the same end along the
// same way only the new piece at its tip. A change only notes the element;
// the pixels are worked out and handed to the widget once, at the start of
// the next event pass, so that a step moving a dozen lines costs the step
// almost nothing and asks Qt for one update.
class WindowlessTracker : public ElementObserver {
 public:
  // `board` (may be null) learns which elements move.
  WindowlessTracker(QWidget& widget, Container& container, Board* board = nullptr);
  ~WindowlessTracker() override;
  void ElementChanged(Element& element) override;

 private:
  // What an element looked like when it was last painted.
  struct Look {
    bool visible = false;
    bool isLine = false;
    QRectF bounds;
    QLineF line;
    float width = 0;
    Rgb color = 0;
    bool dashed = false;
    bool changed = false;
  };
  static Look LookOf(const Element& element);
  void Flush();

  QWidget& widget;
  Container& container;
  Board* board;
  QHash<const Element*, Look> painted;
  std::vector<const Element*> changed;
  DirtyBoxes dirty;
};

}  // namespace wg::qt
