#pragma once

#include <QHash>
#include <QRegion>
#include <QWidget>

#include "platform/container.h"

namespace wg::qt {

// Watches the windowless children of a container and repaints only the
// region that a change touches: where the element was and where it is now.
class WindowlessTracker : public ElementObserver {
 public:
  WindowlessTracker(QWidget& widget, Container& container);
  ~WindowlessTracker() override;
  void ElementChanged(Element& element) override;

 private:
  QWidget& widget;
  Container& container;
  QHash<const Element*, QRegion> painted;
};

}  // namespace wg::qt
