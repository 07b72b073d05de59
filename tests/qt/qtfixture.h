// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QImage>
#include <memory>

#include "app/behaviour.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/formview.h"
#include "platform/qt/window/qteventpass.h"
#include "platform/services/steadyticks.h"
#include "stage/form1.h"

namespace wg::test {

// One QApplication for the whole test program, offscreen.
inline QApplication& App() {
  static int argc = 1;
  static char name[] = "walkgraph-test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    qt::InstallFonts();
    return a;
  }();
  return *app;
}

// The program as main builds it: the window, its behaviour and its view.
struct QtProgram {
  QtProgram() : events(ticks), form(events, ticks) {
    WireBehaviour(form);
    form.Load();
    view = std::make_unique<qt::FormView>(form, events, form.FocusOrder());
    view->show();
    QApplication::processEvents();
  }

  QImage Shot() { return view->grab().toImage(); }
  // A canvas point in window pixels: the client starts inside the border.
  static QPoint OnCanvas(int x, int y) { return {282 + x, 98 + y}; }

  SteadyTicks ticks;
  qt::QtEventPass events;
  Form1 form;
  std::unique_ptr<qt::FormView> view;
};

}  // namespace wg::test
