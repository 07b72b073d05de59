// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/windowlesstracker.h"

#include <cmath>

#include "platform/elements/line.h"
#include "platform/qt/views/board.h"
#include "platform/qt/views/elementpainter.h"
#include "platform/qt/views/syncqueue.h"
#include "platform/qt/views/windowedsync.h"

namespace wg::qt {
namespace {

// Whether `now` draws what `was` drew and more or less of it along the same
// way: the same start, the end on the same ray. Then the pixels up to the
// nearer end are unchanged. The end may stray from the ray by far less than
// a device pixel, the rounding of the positions a run computes.
bool SameRay(const QLineF& was, const QLineF& now, qreal scale, qreal ratio) {
  if (was.p1() != now.p1() || was.length() == 0 || now.length() == 0) return false;
  const QPointF a = was.p2() - was.p1();
  const QPointF b = now.p2() - now.p1();
  if (a.x() * b.x() + a.y() * b.y() <= 0) return false;
  const qreal longer = std::max(was.length(), now.length());
  // The farthest the two lines part, in device pixels.
  const qreal parting = std::abs(a.x() * b.y() - a.y() * b.x()) / (was.length() * now.length()) * longer;
  return parting * scale * ratio < 1e-3;
}

}  // namespace

WindowlessTracker::WindowlessTracker(QWidget& widget, Container& container, Board* board)
    : widget(widget), container(container), board(board) {
  for (Element* child : container.Children()) {
    if (child->Windowed()) continue;
    child->SetObserver(this);
    painted.insert(child, LookOf(*child));
  }
}

WindowlessTracker::~WindowlessTracker() {
  SyncQueue::Cancel(this);
  for (Element* child : container.Children()) {
    if (child->Observer() == this) child->SetObserver(nullptr);
  }
}

WindowlessTracker::Look WindowlessTracker::LookOf(const Element& element) {
  Look look;
  look.visible = element.Visible();
  look.bounds = LayoutBounds(element);
  if (element.Kind() == ElementKind::Line) {
    const auto& l = static_cast<const Line&>(element);
    look.isLine = true;
    look.line = QLineF(l.X1(), l.Y1(), l.X2(), l.Y2());
    look.width = l.BorderWidth();
    look.color = l.Color();
    look.dashed = l.Dashed();
  }
  return look;
}

void WindowlessTracker::ElementChanged(Element& element) {
  if (board != nullptr && board->Moved(element)) widget.update();
  Look& entry = painted[&element];
  if (entry.changed) return;
  entry.changed = true;
  if (changed.empty()) SyncQueue::Later(this, [this] { Flush(); });
  changed.push_back(&element);
}

// Nothing was painted in between, so what an element looked like is what
// it was at the last flush, however often it moved since.
void WindowlessTracker::Flush() {
  const qreal scale = LayoutScaleOf(widget);
  const qreal ratio = widget.devicePixelRatioF();
  const auto band = [&](const Look& look) {
    if (!look.visible) return;
    if (look.isLine) {
      LineBand(look.line.p1(), look.line.p2(), look.width, scale, ratio, dirty);
    } else {
      dirty.Add(DirtyBox(look.bounds, scale, ratio));
    }
  };
  for (const Element* element : changed) {
    Look& was = painted[element];
    Look now = LookOf(*element);
    const bool grows = was.isLine && now.isLine && was.visible && now.visible && was.width == now.width &&
                       was.color == now.color && was.dashed == now.dashed && SameRay(was.line, now.line, scale, ratio);
    if (grows) {
      // From the nearer end to the farther: a round cap's worth around each.
      LineBand(was.line.p2(), now.line.p2(), now.width, scale, ratio, dirty);
    } else if (was.isLine && now.isLine && was.visible && now.visible) {
      MovedLineBand(was.line, now.line, std::max(was.width, now.width), scale, ratio, dirty);
    } else {
      band(was);
      band(now);
    }
    was = now;
  }
  changed.clear();
  if (!dirty.Empty()) widget.update(DeviceAligned(dirty.Take(), widget));
}

}  // namespace wg::qt
