// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>

#include "pen/pen.h"
#include "platform/qt/views/formview.h"
#include "platform/qt/window/qteventpass.h"
#include "platform/services/steadyticks.h"
#include "playback/playback.h"
#include "stage/form1.h"
#include "tests/qt/qtfixture.h"
#include "toggles/toggles.h"

namespace wg::test {

// The window on the real Qt event loop as the program builds it, keeping the
// run driver so that a test can see how deeply runs nest. Needs App().
struct QtSession {
  QtSession() : events(ticks), form(events, ticks) {
    driver = playback::Wire(form);
    toggles::Wire(form);
    pen::Wire(form);
    form.Load();
    view = std::make_unique<qt::FormView>(form, events, form.FocusOrder());
    view->show();
    QApplication::processEvents();
  }

  QWidget* WidgetOf(const Element& element) const { return view->WidgetOf(element); }
  // A left click at the centre of a windowed element, as the mouse makes it.
  void Click(const Element& element) const { QTest::mouseClick(WidgetOf(element), Qt::LeftButton); }

  SteadyTicks ticks;
  qt::QtEventPass events;
  Form1 form;
  std::shared_ptr<const playback::RunDriver> driver;
  std::unique_ptr<qt::FormView> view;
};

}  // namespace wg::test
