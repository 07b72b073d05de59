// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "platform/container.h"

namespace wg::qt {

// Watches the windowless children of a container and repaints only the
// region that a change touches: where the element was and where it is now.
// A change only notes the element; the regions are worked out and handed to
// the widget once, at the start of the next event pass, so that a step
// moving a dozen lines costs the step almost nothing and asks Qt for one
// update, and a run at speed 0 repaints each element once at its end.
class WindowlessTracker : public ElementObserver {
 public:
  WindowlessTracker(QWidget& widget, Container& container);
  ~WindowlessTracker() override;
  void ElementChanged(Element& element) override;

 private:
  struct Painted {
    QRegion region;
    bool changed = false;
  };
  void Flush();

  QWidget& widget;
  Container& container;
  QHash<const Element*, Painted> painted;
  std::vector<const Element*> changed;
};

}  // namespace wg::qt
