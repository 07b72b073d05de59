// SPDX-License-Identifier: GPL-3.0-or-later
#include "pen/pen.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "pen/palette.h"

namespace wg::pen {
namespace {

struct PenChoice {
  int Option;
  std::int16_t PenColor;
  float Width;
  bool Eraser;
};

// The palette as it stands on the canvas: the thin row, then the bold row,
// each red, yellow, blue, green, purple, eraser.
constexpr std::array<PenChoice, 12> Choices{{
    {0, 12, 3, false},
    {1, 14, 3, false},
    {2, 9, 3, false},
    {8, 10, 3, false},
    {9, 13, 3, false},
    {3, 15, 15, true},
    {4, 12, 6, false},
    {5, 14, 6, false},
    {6, 9, 6, false},
    {10, 10, 6, false},
    {11, 13, 6, false},
    {7, 15, 25, true},
}};

void Choose(Form1& form, int option) {
  const auto choice =
      std::find_if(Choices.begin(), Choices.end(), [option](const PenChoice& c) { return c.Option == option; });
  if (choice == Choices.end()) return;
  form.Shape3.SetVisible(false);
  form.PenColor = choice->PenColor;
  form.gamen.SetDrawWidth(choice->Width);
  // The cursor keeps its height of 25, so its circle is as wide as the eraser.
  if (choice->Eraser) {
    form.Shape3.SetWidth(choice->Width);
    form.Shape3.SetVisible(true);
  }
}

void Press(Form1& form, MouseButton button, float x, float y) {
  if (button == MouseButton::Left) form.PenDown = 1;
  if (button == MouseButton::Right) {
    form.gamen.Wipe();
    form.Reset();
  }
  form.LastX = x;
  form.LastY = y;
}

// The cursor follows the mouse also while hidden, so an eraser chosen later
// shows it where the mouse last was.
void Move(Form1& form, float x, float y) {
  form.Shape3.SetTop(y - form.Shape3.Height() / 2);
  form.Shape3.SetLeft(x - form.Shape3.Width() / 2);
  if (form.PenDown == 1) form.gamen.DrawLine(form.LastX, form.LastY, x, y, PaletteColor(form.PenColor));
  form.LastX = x;
  form.LastY = y;
}

}  // namespace

void Wire(Form1& form) {
  for (int i = 0; i < form.Option1.Count(); ++i) {
    form.Option1[i].OnClick = [&form](int index) { Choose(form, index); };
  }
  form.gamen.OnMouseDown = [&form](MouseButton button, bool, float x, float y) { Press(form, button, x, y); };
  form.gamen.OnMouseMove = [&form](MouseButton, bool, float x, float y) { Move(form, x, y); };
  // Any release lifts the pen, also the right one while the left is held.
  form.gamen.OnMouseUp = [&form](MouseButton, bool, float, float) { form.PenDown = 0; };
}

}  // namespace wg::pen
