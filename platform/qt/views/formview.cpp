// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/formview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "platform/elements/optionbutton.h"
#include "platform/elements/canvas.h"
#include "platform/elements/frame.h"
#include "platform/qt/views/elementpainter.h"
#include "platform/qt/views/textboxview.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/windowedsync.h"

namespace wg::qt {

FormView::FormView(Window& model, EventPass& events, const std::vector<Element*>& focusOrder, qreal scale)
    : model(model), events(events), board(model, ToQColor(model.BackColor())), tracker(*this, model, &board) {
  KeepScale(scale);
  setObjectName(QString::fromStdString(model.Name()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  BuildChildren(model, this, made);
  for (const Element* element : focusOrder) {
    std::vector<const Element*> members{element};
    if (element->Kind() == ElementKind::OptionButton && element->Parent() != nullptr) {
      members.clear();
      for (const Element* sibling : element->Parent()->Children())
        if (sibling->Kind() == ElementKind::OptionButton) members.push_back(sibling);
    }
    auto& stop = stops.emplace_back();
    for (const Element* member : members)
      if (QWidget* widget = made.value(member)) stop.emplace_back(member, widget);
    if (stop.empty()) stops.pop_back();
  }
  // Qt's own chain in the same order, for whatever walks it besides Tab.
  QWidget* previous = nullptr;
  for (const auto& stop : stops) {
    for (const auto& [element, widget] : stop) {
      if (previous != nullptr) setTabOrder(previous, widget);
      previous = widget;
    }
  }
  if (!stops.empty()) firstFocus = stops.front().front().second;
  // The canvas paints no focus of its own: the form draws a frame around it.
  // Only the ring between the frame and the canvas is painted anew.
  focusWatch = connect(qApp, &QApplication::focusChanged, this, [this] {
    const QRect frame = CanvasFocusFrame();
    if (frame == canvasFrame) return;
    for (const QRect& box : {canvasFrame, frame}) {
      if (box.isEmpty()) continue;
      QRegion ring(box);
      for (const Element* child : this->model.Children())
        if (child->Kind() == ElementKind::Canvas && made.value(child) != nullptr) ring -= made.value(child)->geometry();
      update(DeviceAligned(ring, *this));
    }
    canvasFrame = frame;
  });
  model.SetObserver(this);
  Sync();
}

// The focus leaves a widget while QWidget's own destructor runs, after
// this one's members are gone: nothing may watch it then.
FormView::~FormView() {
  disconnect(focusWatch);
  model.SetObserver(nullptr);
}

void FormView::Sync() {
  setWindowTitle(QString::fromStdString(model.Caption()));
  // The face alone, as the captions of its size have it: the clock's line
  // edit lays out its empty text in the form's font before it takes its
  // own, and so loads no face of its own for that.
  const QFont own = CaptionFont(ScaledStyle(model.Font(), Scale()), QString());
  if (font() != own) setFont(own);
  setFixedSize(ScaledBox(QRectF(QPointF(0, 0), QSizeF(LayoutSize())), Scale()).size());
  update();
}

QSize FormView::LayoutSize() const { return {static_cast<int>(model.Width()), static_cast<int>(model.Height())}; }

void FormView::SetScale(qreal value) {
  if (value == Scale()) return;
  KeepScale(value);
  Sync();
  Relayout(model);
}

// Each view follows its element when told it changed; containers first, so
// that their children are placed in a container of its new size.
void FormView::Relayout(const Container& container) {
  for (Element* child : container.Children()) {
    if (!child->Windowed() || child->Observer() == nullptr) continue;
    child->Observer()->ElementChanged(*child);
    if (child->Kind() == ElementKind::Frame) Relayout(static_cast<const Frame&>(*child));
    if (child->Kind() == ElementKind::Canvas) Relayout(static_cast<const Canvas&>(*child));
  }
}

void FormView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const qreal scale = Scale();
  const bool onDevicePixels = board.Paint(p, event->region(), size(), scale, devicePixelRatioF());
  // The text boxes lie above every windowless element.
  TextBoxView::PaintResting(*this, p, event->region(), onDevicePixels);
  const QRect frame = CanvasFocusFrame();
  if (frame.isEmpty() || paintingPicture || !event->region().intersects(frame)) return;
  // The style's focus frame, as around the buttons, drawn at the layout's
  // size and scaled with everything else.
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = QRectF(QPointF(frame.topLeft()) / scale, QSizeF(frame.size()) / scale).toAlignedRect();
  p.setClipRegion(event->region());
  p.scale(scale, scale);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
}

QRect FormView::CanvasFocusFrame() const {
  const QWidget* focused = QApplication::focusWidget();
  for (const Element* child : model.Children()) {
    if (child->Kind() != ElementKind::Canvas) continue;
    const QWidget* canvas = made.value(child);
    // The canvas itself, not the pens or value boxes on it, which show their own.
    if (canvas == nullptr || focused == nullptr || (focused != canvas && focused != canvas->focusProxy())) continue;
    // Two layout pixels clear of the canvas's border on every side.
    constexpr qreal gap = 3;
    return ScaledBox(QRectF(child->Left() - gap, child->Top() - gap, child->Width() + 2 * gap, child->Height() + 2 * gap),
                     Scale());
  }
  return {};
}

// Closing the window ends the program as "終了" does, also during a run.
void FormView::closeEvent(QCloseEvent* event) {
  event->accept();
  events.End();
}

QWidget* FormView::Target(std::size_t stop) const {
  const auto usable = [](QWidget* widget) { return widget->isEnabled() && widget->isVisible(); };
  const auto& members = stops[stop];
  if (members.size() == 1) return usable(members.front().second) ? members.front().second : nullptr;
  // An option group is one stop, on its selected option.
  for (const auto& [element, widget] : members) {
    if (static_cast<const OptionButton*>(element)->Value() && usable(widget)) return widget;
  }
  return nullptr;
}

std::optional<std::size_t> FormView::StopOf(const QWidget* widget) const {
  for (; widget != nullptr && widget != this; widget = widget->parentWidget()) {
    for (std::size_t k = 0; k < stops.size(); ++k) {
      for (const auto& member : stops[k])
        if (member.second == widget) return k;
    }
  }
  return std::nullopt;
}

// Qt's own chain would also stop at every option of the group and at the
// top-level window around this one.
bool FormView::focusNextPrevChild(bool next) {
  const std::size_t n = stops.size();
  if (n == 0) return false;
  const std::optional<std::size_t> at = StopOf(focusWidget());
  // From outside the order, Tab starts at its first stop and Shift+Tab at its last.
  std::size_t k = at ? *at : (next ? n - 1 : 0);
  for (std::size_t step = 0; step < n; ++step) {
    k = next ? (k + 1) % n : (k + n - 1) % n;
    if (QWidget* target = Target(k)) {
      target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;
}

void FormView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (firstFocus != nullptr) firstFocus->setFocus(Qt::OtherFocusReason);
}

}  // namespace wg::qt
