// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/form1.h"

namespace wg {

// The axes, the grid lines and the axis labels. The loops count on the
// window's own StepCounter, and each grid line is a copy of the axis as it
// stands at that moment: end points already set, width not yet widened.
void Form1::DrawGraphGrid() {
  Line7[0].SetEnds(69, 504, 720, 504);
  for (StepCounter = 1; StepCounter <= 9; ++StepCounter) {
    Line& grid = Line7.Create(StepCounter);
    grid.CopyFrom(Line7[0]);
    RegisterBehind(grid, Line7[0]);
    grid.SetY1(504.0f - 50 * StepCounter);
    grid.SetY2(504.0f - 50 * StepCounter);
    grid.SetVisible(true);
  }
  Line7[0].SetBorderWidth(4);

  Line8[0].SetEnds(70, 504, 70, 53);
  for (StepCounter = 1; StepCounter <= 13; ++StepCounter) {
    Line& grid = Line8.Create(StepCounter);
    grid.CopyFrom(Line8[0]);
    RegisterBehind(grid, Line8[0]);
    grid.SetX1(70.0f + 50 * StepCounter);
    grid.SetX2(70.0f + 50 * StepCounter);
    grid.SetVisible(true);
  }
  Line8[0].SetBorderWidth(4);

  Label13.SetLeft(155);
  Label13.SetTop(510);
  Label13.SetCaption("10        20        30        40        50        60");
  Label14.SetLeft(687);
  Label14.SetTop(512);
  Label14.SetCaption("(分)");
  Label15.SetLeft(35);
  Label15.SetTop(510);
  Label15.SetCaption("Ｏ");
  for (StepCounter = 1; StepCounter <= 4; ++StepCounter) {
    Label& number = Label16[StepCounter - 1];
    number.SetLeft(StepCounter == 1 ? 10 : 0);
    number.SetTop(491.0f - 100 * StepCounter);
    number.SetCaption(" " + std::to_string(800 * StepCounter));
  }
  Label17.SetLeft(30);
  Label17.SetTop(50);
  Label17.SetCaption("(m)");
}

}  // namespace wg
