// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "platform/eventpass.h"
#include "platform/qt/viewfactory.h"
#include "platform/qt/windowlesstracker.h"
#include "platform/window.h"

namespace wg::qt {

// The top-level window: its client area in the window's colour, its
// windowless elements, and a widget for each windowed one.
class FormView : public QWidget, public ElementObserver {
 public:
  // `focusOrder` lists the windowed elements in keyboard focus order.
  FormView(Window& model, EventPass& events, const std::vector<Element*>& focusOrder);
  ~FormView() override;
  void ElementChanged(Element&) override { Sync(); }

  // The widget made for a windowed element, or nullptr.
  QWidget* WidgetOf(const Element& element) const { return made.value(&element); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Sync();
  Window& model;
  EventPass& events;
  WindowlessTracker tracker;
  WidgetMap made;
  QWidget* firstFocus = nullptr;
};

}  // namespace wg::qt
