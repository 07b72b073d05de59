// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/prediction.h"
#include "model/schedule.h"

// A pupil's prediction kept as a small TOML file: the problem's title, the
// walker's name and the points drawn, one [minutes, metres] pair a moment.
namespace wg::model {

struct PredictionRead {
  std::optional<Prediction> Read;
  // Which of the problem's walkers it is for.
  int Walker = -1;
  // "FILE:LINE:COLUMN: ...", in Japanese, when it cannot be opened.
  std::string Fault;
};

// Three thousand moments at most, each a short line.
inline constexpr std::size_t MaxPredictionBytes = 256 * 1024;

// The file's text for a walker's prediction of the problem.
std::string PredictionText(const Problem& problem, int walker, const Prediction& prediction);

// Reads a prediction made for the problem the schedule works out; one for
// another problem, or for nobody in it, is refused.
PredictionRead ParsePrediction(std::string_view text, const std::string& name, const Schedule& schedule);
PredictionRead ReadPredictionFile(const std::string& path, const Schedule& schedule);

}  // namespace wg::model
