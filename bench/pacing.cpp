// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/resource.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/program.h"
#include "bench/parts.h"
#include "platform/qt/fonts.h"

namespace wg::bench {
namespace {

// User plus system time of the whole process, threads included; 2 s and 500000 µs give 2.5.
// Callers use the difference between two readings.
double ProcessorSeconds() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Lets the window be mapped and painted before anything is timed.
void Settle() {
  // processEvents returns once no events are pending, so this loop spins until the deadline and
  // uses processor time itself. It must therefore finish before a measurement starts.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < until) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

void CheckEveryToggle(Form1& form) {
  for (CheckBox* box : {&form.Check1, &form.Check2, &form.Check3, &form.Check4, &form.Check5, &form.Check6}) {
    box->SetValue(1);
  }
}

int PacingPart(int argc, char* argv[]) {
  QApplication app(argc, argv);
  qt::InstallFonts();
  Program program;
  program.window.show();
  Settle();
  for (const int delay : {1, 5, 20, 50}) {
    CheckEveryToggle(program.form);
    program.form.Combo1.SetText(std::to_string(delay));
    // Handles events queued by the toggles and the new delay now, so that they are not charged to
    // the run.
    Settle();
    const double processorBefore = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    // Both differences cover just this call, so the run has to be over when Click returns; the
    // StepCounter check below relies on that too.
    program.form.Command2.Click();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const double processor = ProcessorSeconds() - processorBefore;
    // The first failed run ends the part without figures for its delay; lines for shorter delays
    // are already printed.
    if (program.events.Ending() || program.form.StepCounter != 99) {
      std::fprintf(stderr, "walkgraph-bench: the run at %d ms did not end normally\n", delay);
      return 1;
    }
    std::printf("pacing.%d.wall %.6f\n", delay, wall.count());
    std::printf("pacing.%d.processor %.6f\n", delay, processor);
  }
  return 0;
}

}  // namespace wg::bench
