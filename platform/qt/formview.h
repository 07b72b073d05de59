// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "platform/eventpass.h"
#include "platform/qt/viewfactory.h"
#include "platform/qt/windowlesstracker.h"
#include "platform/window.h"

namespace wg::qt {

// The top-level window: its client area in the window's colour, its
// windowless elements, and a widget for each windowed one.
class FormView : public QWidget, public ElementObserver {
 public:
  // `focusOrder` lists the windowed elements in keyboard focus order; an
  // option button stands for the whole group of its container.
  FormView(Window& model, EventPass& events, const std::vector<Element*>& focusOrder);
  ~FormView() override;
  void ElementChanged(Element&) override { Sync(); }

  // The widget made for a windowed element, or nullptr.
  QWidget* WidgetOf(const Element& element) const { return made.value(&element); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Tab and Shift+Tab go round the focus order and nothing else.
  bool focusNextPrevChild(bool next) override;

 private:
  void Sync();
  // The widget a stop gives the focus to now, or nullptr when it is skipped.
  QWidget* Target(std::size_t stop) const;
  // The stop that `widget` or one of its parents belongs to, if any.
  std::optional<std::size_t> StopOf(const QWidget* widget) const;

  Window& model;
  EventPass& events;
  WindowlessTracker tracker;
  WidgetMap made;
  QWidget* firstFocus = nullptr;
  // One entry per stop: its element's widget, or an option group's widgets
  // with their elements.
  std::vector<std::vector<std::pair<const Element*, QWidget*>>> stops;
};

}  // namespace wg::qt
