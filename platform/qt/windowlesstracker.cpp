#include "platform/qt/windowlesstracker.h"

#include "platform/qt/elementpainter.h"

namespace wg::qt {

WindowlessTracker::WindowlessTracker(QWidget& widget, Container& container) : widget(widget), container(container) {
  for (Element* child : container.Children()) {
    if (child->Windowed()) continue;
    child->SetObserver(this);
    painted.insert(child, PaintedRegion(*child));
  }
}

WindowlessTracker::~WindowlessTracker() {
  for (Element* child : container.Children()) {
    if (child->Observer() == this) child->SetObserver(nullptr);
  }
}

void WindowlessTracker::ElementChanged(Element& element) {
  QRegion now = PaintedRegion(element);
  QRegion& before = painted[&element];
  widget.update(before + now);
  before = std::move(now);
}

}  // namespace wg::qt
