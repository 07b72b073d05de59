// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/predictionfile.h"

#include <cmath>
#include <cstdio>

namespace wg::model {
namespace {

// A TOML basic string.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// One decimal, written from whole tenths so that no locale comes near it.
std::string Tenths(double value) {
  // 12.34 becomes 123 tenths and is written "12.3".
  const long long tenths = std::llround(value * 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

// Writes just the three keys that Read accepts. Moment 25 is written as 2.5 minutes, which Read
// rounds back to 25; moments without a value are left out. The walker must be a valid index.
std::string PredictionText(const Problem& problem, int walker, const Prediction& prediction) {
  std::string text = "# walkgraph の予想\n";
  text += "title = " + Quoted(problem.Title) + "\n";
  text += "walker = " + Quoted(problem.Walkers[static_cast<std::size_t>(walker)].Name) + "\n";
  text += "# 点は [出発からの分, 道のはじめからの m]\n";
  text += "points = [\n";
  for (int moment = 0; moment < prediction.Moments(); ++moment)
    if (const std::optional<double> metres = prediction.At(moment))
      text += "  [" + Tenths(moment / 10.0) + ", " + Tenths(*metres) + "],\n";
  return text + "]\n";
}

}  // namespace wg::model
