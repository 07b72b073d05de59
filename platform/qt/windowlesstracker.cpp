// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windowlesstracker.h"

#include "platform/qt/elementpainter.h"
#include "platform/qt/syncqueue.h"

namespace wg::qt {

WindowlessTracker::WindowlessTracker(QWidget& widget, Container& container) : widget(widget), container(container) {
  for (Element* child : container.Children()) {
    if (child->Windowed()) continue;
    child->SetObserver(this);
    painted.insert(child, {PaintedRegion(*child), false});
  }
}

WindowlessTracker::~WindowlessTracker() {
  SyncQueue::Cancel(this);
  for (Element* child : container.Children()) {
    if (child->Observer() == this) child->SetObserver(nullptr);
  }
}

void WindowlessTracker::ElementChanged(Element& element) {
  Painted& entry = painted[&element];
  if (entry.changed) return;
  entry.changed = true;
  if (changed.empty()) SyncQueue::Later(this, [this] { Flush(); });
  changed.push_back(&element);
}

// Nothing was painted in between, so where an element was is where it lay
// at the last flush, however often it moved since.
void WindowlessTracker::Flush() {
  QRegion dirty;
  for (const Element* element : changed) {
    Painted& entry = painted[element];
    QRegion now = PaintedRegion(*element);
    dirty += entry.region;
    dirty += now;
    entry.region = std::move(now);
    entry.changed = false;
  }
  changed.clear();
  widget.update(dirty);
}

}  // namespace wg::qt
