// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "app/headingmenu.h"
#include "app/problemeditor.h"
#include "app/predictionmenu.h"
#include "app/problemopener.h"
#include "model/problem.h"
#include "platform/qt/board/boardkeys.h"
#include "platform/qt/views/formview.h"
#include "platform/qt/window/qteventpass.h"
#include "platform/qt/reader/readernotice.h"
#include "platform/qt/window/scaledwindow.h"
#include "platform/services/steadyticks.h"
#include "predict/predictmode.h"
#include "playback/rundriver.h"
#include "stage/form1.h"

namespace wg {

// The program as it starts: the window with its behaviour, started up with
// a problem (the lake problem unless another is given); its view inside the
// top-level window that scales it; the presenter key, the keys that keep the
// board and take back the pen, the opening of problem files, the problem
// editor, the mode "予想", and the names a screen reader gives the controls.
// Needs the application object and the fonts installed; shows nothing until
// `window` is shown.
struct Program {
  // Where the window opens: at the layout's own size, or fitted to the
  // screen as ScaledWindow::FitToScreen fits it, the views built at once at
  // the scale they are first shown at.
  enum class Opening { AtLayoutSize, FittedToScreen };

  explicit Program(model::Problem problem = model::LakeProblem(), Opening opening = Opening::AtLayoutSize);
  ~Program() { form.SetNews(nullptr); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  SteadyTicks ticks;
  qt::QtEventPass events;
  Form1 form;
  std::shared_ptr<const playback::RunDriver> runs;
  // The pupils' predictions; takes the canvas's mouse after the pen.
  predict::PredictMode prediction;
  qt::FormView view;
  qt::ScaledWindow window;
  qt::BoardKeys keys;
  // Tells a screen reader how a run goes on.
  qt::ReaderNotice notice;
  ProblemOpener opener;
  HeadingMenu headingMenu;
  PredictionMenu predictionMenu;

  // "問題を作る" (Ctrl+E, or the heading's menu), made when first asked for:
  // a lesson that never opens it pays nothing for it at start-up.
  ProblemEditor& Editor();

 private:
  std::unique_ptr<ProblemEditor> editor;
};

}  // namespace wg
