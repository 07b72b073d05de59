// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "app/behaviour.h"
#include "app/program.h"
#include "bench/floorprogram.h"
#include "bench/paintcounter.h"
#include "bench/parts.h"
#include "bench/resultcollector.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/window/qteventpass.h"
#include "platform/services/steadyticks.h"
#include "stage/form1.h"

namespace wg::bench {
namespace {

// The whole window, as the screen shows it at its pixel ratio, after the
// last step of a run has drawn every overlay.
void RenderLoop(benchmark::State& state, QWidget& window) {
  const qreal ratio = window.devicePixelRatioF();
  QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  for (auto _ : state) {
    window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void RunToTheEnd(Form1& form) {
  CheckEveryToggle(form);
  form.Combo1.SetText("0");
  form.Command2.Click();
}

// In a window of `size`, or of the layout's own size where it is empty.
void PaintAt(benchmark::State& state, QSize size) {
  Program program;
  PaintCounter painted(program.view);
  program.window.show();
  if (!size.isEmpty()) program.window.resize(size);
  painted.HandleUntilPainted();
  RunToTheEnd(program.form);
  painted.HandleUntilPainted();
  RenderLoop(state, program.window);
}

void Paint(benchmark::State& state) { PaintAt(state, QSize()); }

// The same on a 1920 x 1080 projector: the layout scaled by 1080 / 687.
void PaintFullScreen(benchmark::State& state) { PaintAt(state, QSize(1920, 1080)); }

// The same picture from the floor widget, for reference.
void FloorPaint(benchmark::State& state) {
  FloorProgram p;
  PaintCounter painted(p.floor);
  p.floor.show();
  painted.HandleUntilPainted();
  RunToTheEnd(p.form);
  painted.HandleUntilPainted();
  RenderLoop(state, p.floor);
}

}  // namespace

int PaintPart(int argc, char* argv[]) {
  QApplication app(argc, argv);
  qt::InstallFonts();
  int benchArgc = 1;
  benchmark::Initialize(&benchArgc, argv);
  for (auto* b : {benchmark::RegisterBenchmark("Paint", Paint), benchmark::RegisterBenchmark("FloorPaint", FloorPaint),
                  benchmark::RegisterBenchmark("PaintFullScreen", PaintFullScreen)}) {
    b->MinTime(0.3)->Repetitions(5)->ReportAggregatesOnly(true);
  }
  ResultCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  return 0;
}

}  // namespace wg::bench
