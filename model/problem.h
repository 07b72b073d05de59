// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

// A lesson's problem: walkers on one road between two places. Every number a
// run shows or draws is worked out from it (see schedule.h).
namespace wg::model {

// The ends of the road: the near one at the bottom of the window (0 m), the
// far one at the top, by the lake.
enum class End { Near, Far };

// One stretch of a walker's journey: walking at a speed towards one end of
// the road, or resting where he stands.
struct Leg {
  bool Rest = false;
  // Metres per minute; 0 for a rest.
  double Speed = 0;
  // The end he walks towards.
  End Towards = End::Far;
  // How long the leg lasts. A leg a textbook gives in metres has its minutes
  // worked out from its speed when it is read.
  double Minutes = 0;

  bool operator==(const Leg&) const = default;
};

struct Walker {
  std::string Name;
  // Minutes after the start of the run at which he sets out.
  double Start = 0;
  End From = End::Near;
  std::vector<Leg> Legs;

  bool operator==(const Walker&) const = default;
};

struct Problem {
  std::string Title;
  // The names of the near and the far end.
  std::array<std::string, 2> Places;
  // The road's length in metres.
  double Length = 0;
  // One or two.
  std::vector<Walker> Walkers;
  // The time axis's length in minutes.
  double AxisMinutes = 0;
  // A manual run stops at every multiple of this many minutes.
  double StopMinutes = 0;
  // The steps between numbered grid lines, in minutes and in metres; 0 lets
  // the program choose a round step.
  double TimeStep = 0;
  double DistanceStep = 0;

  bool operator==(const Problem&) const = default;
};

// Limits of what a lesson window holds.
inline constexpr int MaxWalkers = 2;
inline constexpr int MaxLegs = 8;
// The time axis, in minutes: a step of a run is a tenth of a minute.
inline constexpr double MaxAxisMinutes = 300;
// The road, in metres: its numbers and the gap between the walkers stand in
// boxes made for a few digits.
inline constexpr double MaxRoadMetres = 100000;
// The least road and distance step, in metres, and the least time step, in
// minutes: below them the axes' numbers would be rows of zeros.
inline constexpr double MinRoadMetres = 1;
inline constexpr double MinStepMinutes = 1;
// Numbered lines on either axis.
inline constexpr int MinNumbers = 2;
inline constexpr int MaxNumbers = 8;
// The longest title and name, in characters, that still read in their rooms
// with each character as wide as a kanji, at the least the fitting goes to
// (four fifths of the size, and of that width, each advance rounded up to
// whole pixels). The title, 35 pixels: 23 pixels a character at the least,
// in 272 from the window's edge to the clock. A name, on the button of both
// walkers, 16 pixels: 11 a character, two names and the "・" between in 89
// pixels; on its marker's tag, 19 pixels bold: 14 a character in 60.
inline constexpr int MaxTitleCharacters = 11;
inline constexpr int MaxNameCharacters = 3;

// The lesson's own problem, "学校からＡ湖まで": P walks 80 m a minute for 30
// minutes, rests until 37.5 and walks on at 64; Q walks at 64 throughout;
// both reach the lake, 3200 m away, at 50 minutes.
Problem LakeProblem();

}  // namespace wg::model
