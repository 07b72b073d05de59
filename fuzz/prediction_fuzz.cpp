// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reading of prediction files over the lake problem. Any text
// must read without a crash, a hang or undefined behaviour, into either a
// prediction on the road or one line naming the file; a prediction read
// must be written and read back to the same points, and be checked against
// the answer with every number finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/predictioncheck.h"
#include "model/predictionfile.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

const wg::model::Schedule& Lake() {
  static const wg::model::Schedule lake(wg::model::LakeProblem());
  return lake;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const wg::model::Schedule& s = Lake();
  const wg::model::PredictionRead read = wg::model::ParsePrediction(text, "fuzz.toml", s);
  if (!read.Read) {
    Check(read.Fault.rfind("fuzz.toml", 0) == 0);
    Check(read.Fault.find('\n') == std::string::npos);
    return 0;
  }
  Check(read.Walker >= 0 && read.Walker < s.Walkers());
  const wg::model::Prediction& p = *read.Read;
  Check(p.Moments() == s.FirstStep() + 1);
  for (int m = 0; m < p.Moments(); ++m)
    if (const auto metres = p.At(m)) Check(std::isfinite(*metres) && *metres >= 0 && *metres <= s.Of().Length);
  const wg::model::PredictionRead again =
      wg::model::ParsePrediction(wg::model::PredictionText(s.Of(), read.Walker, p), "again.toml", s);
  Check(again.Read.has_value() && again.Walker == read.Walker);
  for (int m = 0; m < p.Moments(); ++m) {
    Check(again.Read->At(m).has_value() == p.At(m).has_value());
    if (p.At(m)) Check(std::abs(*again.Read->At(m) - *p.At(m)) <= 0.05 + 1e-9);
  }
  std::vector<wg::model::Prediction> both(2, wg::model::Prediction(s.FirstStep()));
  both[static_cast<std::size_t>(read.Walker)] = p;
  const wg::model::WalkerScore score = wg::model::ScoreOf(s, read.Walker, p);
  Check(score.Share >= 0 && score.Share <= 1 && (!score.Rms || std::isfinite(*score.Rms)));
  Check(wg::model::CheckLines(s, both).size() >= 2);
  return 0;
}
