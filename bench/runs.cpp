// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/behaviour.h"
#include "app/program.h"
#include "bench/floorprogram.h"
#include "bench/median.h"
#include "bench/paintcounter.h"
#include "bench/parts.h"
#include "bench/processortime.h"
#include "model/problemfile.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/window/qteventpass.h"
#include "platform/services/steadyticks.h"
#include "stage/form1.h"

namespace wg::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Lets the window be mapped, placed and painted before anything is timed,
// asleep in the event loop rather than spinning in processEvents.
void Settle(int ms = 300) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// One run of P and Q with every toggle at `delay` ms: its wall and processor
// time, and the size of the window it ran in.
int TimedRun(Form1& form, const EventPass& events, int delay, const QWidget& window) {
  CheckEveryToggle(form);
  form.Combo1.SetText(std::to_string(delay));
  Settle();
  const double processorBefore = ProcessorSeconds();
  const auto start = Clock::now();
  form.Command2.Click();
  const std::chrono::duration<double> wall = Clock::now() - start;
  const double processor = ProcessorSeconds() - processorBefore;
  if (events.Ending() || form.StepCounter != 99) {
    std::fprintf(stderr, "walkgraph-bench: the run at %d ms did not end normally\n", delay);
    return 1;
  }
  std::printf("wall %.6f\nprocessor %.6f\nwidth %d\nheight %d\n", wall.count(), processor, window.width(),
              window.height());
  return 0;
}

}  // namespace

void CheckEveryToggle(Form1& form) {
  for (CheckBox* box : {&form.Check1, &form.Check2, &form.Check3, &form.Check4, &form.Check5, &form.Check6}) {
    box->SetValue(1);
  }
}

int RunPart(int argc, char* argv[], int delay, bool fullScreen, const char* problemFile) {
  model::Problem problem = model::LakeProblem();
  if (problemFile != nullptr) {
    model::ProblemRead read = model::ReadProblemFile(problemFile);
    if (!read.Read) {
      std::fprintf(stderr, "walkgraph-bench: %s\n", read.Fault.c_str());
      return 1;
    }
    problem = std::move(*read.Read);
  }
  QApplication app(argc, argv);
  qt::InstallFonts();
  Program program(std::move(problem));
  if (fullScreen) {
    program.window.showFullScreen();
  } else {
    program.window.show();
  }
  Settle();
  if (fullScreen && program.window.size() != program.window.screen()->size()) {
    std::fprintf(stderr, "walkgraph-bench: the window did not go full screen (is a window manager running?)\n");
    return 1;
  }
  return TimedRun(program.form, program.events, delay, program.window);
}

int FloorPart(int argc, char* argv[], int delay) {
  QApplication app(argc, argv);
  qt::InstallFonts();
  FloorProgram p;
  p.floor.show();
  return TimedRun(p.form, p.events, delay, p.floor);
}

int RescalePart(int argc, char* argv[], int segments) {
  QApplication app(argc, argv);
  qt::InstallFonts();
  Program program;
  program.window.show();
  PaintCounter painted(program.view);
  Settle();
  // A teacher's scribbles: short pen moves wandering over the canvas.
  Canvas& canvas = program.form.gamen;
  canvas.SetDrawWidth(3);
  std::mt19937 random(12);
  std::uniform_real_distribution<float> step(-6, 6);
  float x = canvas.Width() / 2;
  float y = canvas.Height() / 2;
  for (int i = 0; i < segments; ++i) {
    const float nx = std::clamp(x + step(random), 0.f, canvas.Width());
    const float ny = std::clamp(y + step(random), 0.f, canvas.Height());
    canvas.DrawLine(x, y, nx, ny, static_cast<Rgb>(0x0000FF));
    x = nx;
    y = ny;
  }
  Settle(100);
  // Each change of size changes the window's scale, and with it the
  // drawing's output ratio.
  const QSize own = program.window.size();
  std::vector<double> processor;
  for (int i = 0; i < 8; ++i) {
    const double before = ProcessorSeconds();
    program.window.resize(i % 2 == 0 ? own * 3 / 2 : own);
    painted.HandleUntilPainted();
    processor.push_back(ProcessorSeconds() - before);
    Settle(20);
  }
  std::printf("rescale %.6f\n", Median(processor));
  return 0;
}

}  // namespace wg::bench
