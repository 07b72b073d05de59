// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reading and checking of problem files. Any text must read
// without a crash, a hang or undefined behaviour, into either a problem or
// one line naming the file; and a problem that passes the checks must make a
// lesson: its runs cover the steps from the start to the last arrival, every
// marker stays on the road, every number is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/problemfile.h"
#include "model/schedule.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckLesson(const wg::model::Problem& problem) {
  const wg::model::Schedule s(problem);
  Check(s.Walkers() >= 1 && s.Walkers() <= wg::model::MaxWalkers);
  Check(s.FirstStep() > 0 && s.FirstStep() <= wg::model::MaxAxisMinutes * 10);
  Check(s.TimeStep() > 0 && s.DistanceStep() > 0);
  for (int walkers = 1; walkers <= s.Walkers(); ++walkers) {
    int next = s.FirstStep();
    for (const wg::model::RunPhase& phase : s.Phases(walkers)) {
      Check(phase.First == next && phase.Last <= phase.First);
      next = phase.Last - 1;
    }
    Check(s.LastStep(walkers) >= 0);
    for (int step = s.FirstStep(); step >= s.LastStep(walkers); --step) {
      for (int w = 0; w < walkers; ++w) {
        const double top = s.Top(w, step);
        Check(std::isfinite(top) && top >= 200 - 1e-6 && top <= 600 + 1e-6);
        Check(std::isfinite(s.TimeX(step)));
      }
      const int gap = s.GapValue(step);
      Check(gap >= 0 && gap <= problem.Length + 1);
    }
  }
  for (int w = 0; w < s.Walkers(); ++w) Check(s.ArrivalMinutes(w) <= problem.AxisMinutes + 1e-6);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const wg::model::ProblemRead read = wg::model::ParseProblem(text, "fuzz.toml");
  if (read.Read) {
    Check(read.Fault.empty());
    CheckLesson(*read.Read);
  } else {
    Check(read.Fault.rfind("fuzz.toml", 0) == 0);
    Check(read.Fault.find('\n') == std::string::npos);
  }
  return 0;
}
