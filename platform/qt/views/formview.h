// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "platform/services/eventpass.h"
#include "platform/qt/views/board.h"
#include "platform/qt/views/scaledform.h"
#include "platform/qt/views/viewfactory.h"
#include "platform/qt/views/windowlesstracker.h"
#include "platform/elements/window.h"

namespace wg::qt {

// The window's client area: its colour, its windowless elements, and a
// widget for each windowed one, all laid out at one scale: every box at its
// layout box times the scale, fonts at their size times the scale, what is
// painted with the painter scaled.
class FormView final : public ScaledForm, public ElementObserver {
 public:
  // `focusOrder` lists the windowed elements in keyboard focus order; an
  // option button stands for the whole group of its container. The views
  // are built at `scale`.
  FormView(Window& model, EventPass& events, const std::vector<Element*>& focusOrder, qreal scale = 1);
  ~FormView() override;
  void ElementChanged(Element&) override { Sync(); }

  // The widget made for a windowed element, or nullptr.
  QWidget* WidgetOf(const Element& element) const { return made.value(&element); }

  // Lays everything out anew at `value`, the size following.
  void SetScale(qreal value);
  // The layout's own size in layout pixels.
  QSize LayoutSize() const;

  // While a picture of the board is painted, what only the screen shows
  // (the canvas's focus frame) stays out of it.
  bool PaintingPicture() const { return paintingPicture; }
  void SetPaintingPicture(bool value) { paintingPicture = value; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Tab and Shift+Tab go round the focus order and nothing else.
  bool focusNextPrevChild(bool next) override;

 private:
  void Sync();
  // The frame that shows the canvas has the keyboard focus, in this widget's
  // pixels: around the canvas, outside its border, so outside the graph;
  // empty while the canvas has no focus.
  QRect CanvasFocusFrame() const;
  // The widget a stop gives the focus to now, or nullptr when it is skipped.
  QWidget* Target(std::size_t stop) const;
  // The stop that `widget` or one of its parents belongs to, if any.
  std::optional<std::size_t> StopOf(const QWidget* widget) const;
  void Relayout(const Container& container);
  Window& model;
  EventPass& events;
  bool paintingPicture = false;
  Board board;
  WindowlessTracker tracker;
  WidgetMap made;
  QWidget* firstFocus = nullptr;
  // Where the canvas's focus frame was last drawn, to take it away.
  QRect canvasFrame;
  QMetaObject::Connection focusWatch;
  // One entry per stop: its element's widget, or an option group's widgets
  // with their elements.
  std::vector<std::vector<std::pair<const Element*, QWidget*>>> stops;
};

}  // namespace wg::qt
