// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <chrono>
#include <memory>
#include <string>

#include "app/behaviour.h"
#include "app/program.h"
#include "model/timeline.h"
#include "bench/paintcounter.h"
#include "bench/parts.h"
#include "bench/resultcollector.h"
#include "platform/qt/fonts.h"
#include "playback/delay.h"
#include "playback/overlays.h"
#include "playback/speedtext.h"
#include "platform/qt/qteventpass.h"
#include "platform/steadyticks.h"
#include "stage/form1.h"

namespace wg::bench {
namespace {

// A run of P and Q at speed "0" with every toggle checked: 501 steps and
// no wait, the reset at its start the only extra.
void PrepareSpeedZero(Form1& form) {
  CheckEveryToggle(form);
  form.Combo1.SetText("0");
}

// The program as main builds it, shown, with what is pending handled.
struct ShownProgram {
  ShownProgram() : painted(program.view) {
    program.window.show();
    painted.HandleUntilPainted();
    PrepareSpeedZero(program.form);
    painted.HandleUntilPainted();
  }
  Program program;
  PaintCounter painted;
};

// The window and its behaviour with no view: the element updates alone.
struct BareForm {
  BareForm() : events(ticks), form(events, ticks) {
    WireBehaviour(form);
    form.Load();
    PrepareSpeedZero(form);
  }
  SteadyTicks ticks;
  qt::QtEventPass events;
  Form1 form;
};

// One step as the run driver makes it (playback/rundriver.cpp), the steps
// going round 600 to 100; at speed 0 the wait reads the box and returns.
// What the step marked dirty is repainted between steps, untimed, as the
// wait of a paced run does.
// Timed by hand on the monotonic clock: pausing Google Benchmark's own
// timers reads the processor clock through a system call, which costs as
// much as the step.
template <typename Between>
void Steps(benchmark::State& state, Form1& form, Between between) {
  form.Reset();
  int i = 600;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const model::Phase phase = model::PhaseOf(i);
    form.Shape1[0].SetTop(static_cast<float>(model::PTop(i)));
    form.Shape1[1].SetTop(static_cast<float>(model::QTop(i)));
    const std::string clock = model::FormatMinutes(model::ClockMinutes(i));
    form.Text1.SetText(clock);
    playback::UpdateOverlays(form, i, phase, playback::RunKind::PAndQ, clock);
    playback::Delay(form, playback::SpeedTextToMs(form.Combo1.Text()));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    i = i == 100 ? 600 : i - 1;
    if (i == 600) form.Reset();
    between();
  }
}

void StepWithViews(benchmark::State& state) {
  ShownProgram shown;
  Steps(state, shown.program.form, [&] { shown.painted.HandleUntilPainted(); });
}

void StepWithoutViews(benchmark::State& state) {
  BareForm bare;
  Steps(state, bare.form, [] {});
}

void SpeedZero(benchmark::State& state) {
  ShownProgram shown;
  for (auto _ : state) {
    shown.program.form.Command2.Click();
    shown.painted.HandleUntilPainted();
  }
}

// The whole window, as the screen shows it at its pixel ratio, after the
// last step of a run has drawn every overlay.
void Paint(benchmark::State& state) {
  ShownProgram shown;
  Program& program = shown.program;
  program.form.Command2.Click();
  shown.painted.HandleUntilPainted();
  const qreal ratio = program.window.devicePixelRatioF();
  QImage image(program.window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  for (auto _ : state) {
    program.window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

// The same on a 1920 x 1080 projector: the layout scaled by 1080 / 687.
void PaintFullScreen(benchmark::State& state) {
  ShownProgram shown;
  Program& program = shown.program;
  program.window.resize(1920, 1080);
  shown.painted.HandleUntilPainted();
  program.form.Command2.Click();
  shown.painted.HandleUntilPainted();
  const qreal ratio = program.window.devicePixelRatioF();
  QImage image(program.window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  for (auto _ : state) {
    program.window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

}  // namespace

int MicroPart(int argc, char* argv[], bool paintOnly) {
  QApplication app(argc, argv);
  qt::InstallFonts();
  int benchArgc = 1;
  benchmark::Initialize(&benchArgc, argv);
  if (!paintOnly) {
    benchmark::RegisterBenchmark("StepWithViews", StepWithViews)->UseManualTime()->MinTime(0.5);
    benchmark::RegisterBenchmark("StepWithoutViews", StepWithoutViews)->UseManualTime()->MinTime(0.5);
    benchmark::RegisterBenchmark("SpeedZero", SpeedZero)->MinTime(0.5);
  }
  benchmark::RegisterBenchmark("Paint", Paint)->MinTime(0.5);
  benchmark::RegisterBenchmark("PaintFullScreen", PaintFullScreen)->MinTime(0.5);
  ResultCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  return 0;
}

}  // namespace wg::bench
