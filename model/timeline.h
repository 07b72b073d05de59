// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "model/schedule.h"

// The lake problem's timeline: every number its run shows or draws, as a pure
// function of the step number (600 at the start down to 100 at the lake),
// worked out by the schedule of that problem; and the texts every problem's
// runs show.
namespace wg::model {

enum class Phase { FirstLeg, Rest, SecondLeg };

// First leg 600..301, rest 300..226, second leg 225..100.
Phase PhaseOf(int step);

// Minutes after the start: one step is a tenth of a minute.
double ClockMinutes(int step);

// A blank, then x in its shortest decimal form with at most 15 significant
// digits, "." as the point and no zero before it (0.5 gives " .5").
// Never an exponent, never the locale's point; a negative x has "-" in place
// of the blank.
std::string NumberText(double x);

// A number as the axes and the messages write it: NumberText without its
// blank, and with the zero before a point that would begin it ("0.4",
// "-0.4", "12000").
std::string PlainNumber(double x);

// The clock text: " 12.5", " 5.0", and "0.1" to "0.9" without the blank.
std::string FormatMinutes(double t);

// Reads a clock or gap text back as a number, "." as the point whatever the
// locale; leading blanks are skipped, a text without a number reads 0.
double ReadNumber(std::string_view text);

// Window y of the tops of P's and Q's markers.
double PTop(int step);
double QTop(int step);

// Canvas x of the current time.
double TimeX(int step);

// How far P leads Q, in whole metres, worked out from the minutes the step's
// clock text shows.
int GapValue(int step);
std::string GapText(int step);

}  // namespace wg::model
