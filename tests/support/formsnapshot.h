// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "stage/form1.h"

namespace wg::test {

struct LineEnds {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct BoxPlace {
  std::string Text;
  float Left = 0, Top = 0;
};

// What a run changes on the window, copied at one moment (for instance from
// a ScriptedEvents watcher while a step waits), so a test can compare it later.
struct FormSnapshot {
  int StepCounter = 0;
  std::int16_t NextPressed = 0;
  std::string Clock;  // Text1
  float PTop = 0, QTop = 0;
  bool NextEnabled = false;  // Command6
  float Line12Width = 0;
  // The overlay lines by full name: "Line9", "Line3(0)", ...
  std::map<std::string, LineEnds> Lines;
  BoxPlace Text2, Text3;

  static FormSnapshot Of(const Form1& form);
};

// The overlay lines' parked stubs, written out again independently of
// stage/parking.cpp so that a test compares against the layout itself.
const std::map<std::string, LineEnds>& ParkedLines();

}  // namespace wg::test
