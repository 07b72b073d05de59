// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "pen/palette.h"
#include "pen/pen.h"
#include "stage/form1.h"

namespace wg {
namespace {

// Drives a Form1 with the pen wired to it through option choices and mouse events, and compares
// the calls that reach the canvas's drawing layer with expected lists. PenWindow puts the window
// together and plugs in RecordingLayer, whose Ops then hold wipes and segments in order. The lists
// are compared whole, so an extra call fails a test just as a missing one does. Beside the
// drawing, the tests read the form's own state, such as PenDown, LastX and the eraser cursor
// Shape3.
constexpr Rgb Red = 0xFF0000;
constexpr Rgb White = 0xFFFFFF;

// The pen never waits, so no pass has anything to handle.
class NoEvents : public EventPass, public TickCounter {
 public:
  void Pass(Tick) override {}
  void PassUntilInput() override {}
  bool Ending() const override { return false; }
  void End() override {}
  Tick Now() const override { return 0; }
};

// What the pen asked of the canvas's drawing layer, in order.
struct LayerOp {
  bool IsWipe = false;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Rgb Color = 0;
  float Width = 0;
  // Compares the floats exactly, with no tolerance, so a coordinate that was rounded on its way to
  // the layer fails the test.
  bool operator==(const LayerOp&) const = default;
};

// The zeros match what RecordingLayer::Wipe stores for a wipe, and a wipe to a background other
// than white differs in Color.
LayerOp Wiped() { return {true, 0, 0, 0, 0, White, 0}; }
LayerOp Segment(float x1, float y1, float x2, float y2, Rgb color, float width) {
  return {false, x1, y1, x2, y2, color, width};
}

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// LayerOp's namespace. std::hex sticks to the stream, which is why both branches set std::dec
// again before they go on.
void PrintTo(const LayerOp& op, std::ostream* os) {
  if (op.IsWipe) {
    *os << "Wipe(#" << std::hex << op.Color << std::dec << ")";
    return;
  }
  *os << "Line((" << op.X1 << ", " << op.Y1 << ")-(" << op.X2 << ", " << op.Y2 << "), #" << std::hex << op.Color
      << std::dec << ", width " << op.Width << ")";
}

class RecordingLayer : public DrawingLayer {
 public:
  void Wipe(Rgb background) override {
    // The hook runs inside the pen's call, before the wipe is recorded, so a test can read the
    // form as it stands at that moment. Calling an empty std::function would throw, hence the
    // check.
    if (OnWipe) OnWipe();
    Ops.push_back({true, 0, 0, 0, 0, background, 0});
  }
  void DrawLine(float x1, float y1, float x2, float y2, Rgb color, float width) override {
    Ops.push_back(Segment(x1, y1, x2, y2, color, width));
  }

  std::vector<LayerOp> Ops;
  std::function<void()> OnWipe;
};

// The window after start-up, with the pen wired and its layer recorded.
struct PenWindow {
  PenWindow() {
    // Wiring comes before Load so that the pen choice run at start-up finds its handler in place.
    // The layer goes in last, which keeps anything drawn during start-up out of Ops.
    pen::Wire(form);
    form.Load();
    form.gamen.SetLayer(&layer);
  }

  // Sends one move between press and release, and the release repeats the move's point, so a drag
  // is expected to give exactly one segment.
  void Drag(float x1, float y1, float x2, float y2) {
    form.gamen.MouseDown(MouseButton::Left, false, x1, y1);
    form.gamen.MouseMove(MouseButton::Left, false, x2, y2);
    form.gamen.MouseUp(MouseButton::Left, false, x2, y2);
  }

  NoEvents events;
  // Has to stay below events, since members are built in the order they are declared. The same
  // object is passed twice because it is both the EventPass and the TickCounter.
  Form1 form{events, events};
  RecordingLayer layer;
};

TEST(StandardPalette, EveryEntryAndOutside) {
  // The last four rows lie outside 0 to 15 and must come back black, the same value as entry 0.
  const std::vector<std::pair<int, Rgb>> rows = {
      {0, 0x000000},  {1, 0x000080},  {2, 0x008000},  {3, 0x008080},  {4, 0x800000},  {5, 0x800080},
      {6, 0x808000},  {7, 0xC0C0C0},  {8, 0x808080},  {9, 0x0000FF},  {10, 0x00FF00}, {11, 0x00FFFF},
      {12, 0xFF0000}, {13, 0xFF00FF}, {14, 0xFFFF00}, {15, 0xFFFFFF}, {-1, 0x000000}, {16, 0x000000},
      {32767, 0x000000}, {-32768, 0x000000},
  };
  for (const auto& [index, rgb] : rows) EXPECT_EQ(pen::PaletteColor(index), rgb) << "index " << index;
}

// One window, the options chosen one after another in the palette's order,
// so each row also shows what the previous choice must not leave behind
// (a coloured pen after an eraser hides the cursor again).
TEST(PenChoice, PaletteTable) {
  struct Row {
    int option;
    int penColor;
    Rgb rgb;
    float width;
    bool cursorShown;
  };
  // Options 3 and 7 draw in white, 15 and 25 wide, and are the two that show the cursor. The last
  // row returns to option 0 right after the wide eraser, so the width has to fall from 25 to 3.
  const std::vector<Row> rows = {
      {0, 12, 0xFF0000, 3, false},  {1, 14, 0xFFFF00, 3, false},  {2, 9, 0x0000FF, 3, false},
      {8, 10, 0x00FF00, 3, false},  {9, 13, 0xFF00FF, 3, false},  {3, 15, 0xFFFFFF, 15, true},
      {4, 12, 0xFF0000, 6, false},  {5, 14, 0xFFFF00, 6, false},  {6, 9, 0x0000FF, 6, false},
      {10, 10, 0x00FF00, 6, false}, {11, 13, 0xFF00FF, 6, false}, {7, 15, 0xFFFFFF, 25, true},
      {0, 12, 0xFF0000, 3, false},
  };
  PenWindow w;
  for (const Row& row : rows) {
    SCOPED_TRACE("Option1(" + std::to_string(row.option) + ")");
    // The window is shared by the rows, so without this the second row would still hold the first
    // row's segment.
    w.layer.Ops.clear();
    w.form.Option1[row.option].Select();
    EXPECT_EQ(w.form.PenColor, row.penColor);
    EXPECT_EQ(w.form.gamen.DrawWidth(), row.width);
    EXPECT_EQ(w.form.Shape3.Visible(), row.cursorShown);
    // Only the cursor's width follows the eraser: option 3 gives 15 by 25, option 7 gives 25 by
    // 25.
    if (row.cursorShown) {
      EXPECT_EQ(w.form.Shape3.Width(), row.width);
      EXPECT_EQ(w.form.Shape3.Height(), 25);
    }
    w.Drag(100, 200, 130, 240);
    EXPECT_EQ(w.layer.Ops, (std::vector{Segment(100, 200, 130, 240, row.rgb, row.width)}));
  }
}

// Start-up selects the thin red pen and runs its choice, so the first
// stroke is already 3 wide; a bold pen chosen in between leaves nothing.
TEST(PenChoice, ThinRedAtStartUpAndAfterOtherPens) {
  const std::vector<std::vector<int>> rows = {{}, {5, 0}, {7, 0}};
  for (const auto& choices : rows) {
    SCOPED_TRACE(::testing::PrintToString(choices));
    PenWindow w;
    for (int option : choices) w.form.Option1[option].Select();
    EXPECT_TRUE(w.form.Option1[0].Value());
    EXPECT_FALSE(w.form.Shape3.Visible());
    w.Drag(10, 20, 30, 40);
    EXPECT_EQ(w.layer.Ops, (std::vector{Segment(10, 20, 30, 40, Red, 3)}));
  }
}

enum class Act { Down, Move, Up };
struct MouseEvent {
  Act act;
  MouseButton button;
  float x, y;
};

constexpr auto L = MouseButton::Left;
constexpr auto R = MouseButton::Right;
// The rows also pass this button for moves made with no button held.
constexpr auto M = MouseButton::Middle;

TEST(PenMouse, Sequences) {
  struct Row {
    std::string name;
    std::vector<MouseEvent> events;
    std::vector<LayerOp> drawn;
    int penDown;
    float lastX, lastY;
  };
  // The last three columns are read after the final event. In the last row the right release has
  // already lifted the pen, so the move to 50, 50 draws nothing but still becomes the last point.
  const std::vector<Row> rows = {
      {"a drag draws each segment from the last point, unrounded",
       {{Act::Down, L, 10.25f, 20.5f}, {Act::Move, L, 15, 25}, {Act::Move, L, 30.75f, 40}, {Act::Up, L, 30.75f, 40}},
       {Segment(10.25f, 20.5f, 15, 25, Red, 3), Segment(15, 25, 30.75f, 40, Red, 3)},
       0, 30.75f, 40},
      {"moving with no button draws nothing but records the point",
       {{Act::Move, M, 5, 6}, {Act::Move, M, 7, 8}},
       {},
       0, 7, 8},
      {"the press, not the last move, starts the stroke",
       {{Act::Move, M, 5, 6}, {Act::Down, L, 20, 20}, {Act::Move, L, 25, 26}},
       {Segment(20, 20, 25, 26, Red, 3)},
       1, 25, 26},
      {"after the release moves draw nothing",
       {{Act::Down, L, 1, 2}, {Act::Move, L, 3, 4}, {Act::Up, L, 3, 4}, {Act::Move, M, 9, 9}},
       {Segment(1, 2, 3, 4, Red, 3)},
       0, 9, 9},
      {"a release outside the canvas still lifts the pen",
       {{Act::Down, L, 1, 2}, {Act::Move, L, -40, 900}, {Act::Up, L, -40, 900}, {Act::Move, M, 9, 9}},
       {Segment(1, 2, -40, 900, Red, 3)},
       0, 9, 9},
      {"a middle press only records the point",
       {{Act::Down, M, 50, 60}, {Act::Move, M, 70, 80}},
       {},
       0, 70, 80},
      {"a middle press during a drag moves the stroke's start and keeps the pen down",
       {{Act::Down, L, 0, 0}, {Act::Down, M, 50, 60}, {Act::Move, L, 70, 80}},
       {Segment(50, 60, 70, 80, Red, 3)},
       1, 70, 80},
      {"a right press with the left held wipes, the stroke goes on from its point, its release lifts the pen",
       {{Act::Down, L, 10, 10},
        {Act::Move, L, 20, 20},
        {Act::Down, R, 30, 30},
        {Act::Move, L, 40, 40},
        {Act::Up, R, 40, 40},
        {Act::Move, L, 50, 50}},
       {Segment(10, 10, 20, 20, Red, 3), Wiped(), Segment(30, 30, 40, 40, Red, 3)},
       0, 50, 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PenWindow w;
    for (const MouseEvent& e : row.events) {
      switch (e.act) {
        case Act::Down:
          w.form.gamen.MouseDown(e.button, false, e.x, e.y);
          break;
        case Act::Move:
          w.form.gamen.MouseMove(e.button, false, e.x, e.y);
          break;
        case Act::Up:
          w.form.gamen.MouseUp(e.button, false, e.x, e.y);
          break;
      }
    }
    EXPECT_EQ(w.layer.Ops, row.drawn);
    EXPECT_EQ(w.form.PenDown, row.penDown);
    EXPECT_EQ(w.form.LastX, row.lastX);
    EXPECT_EQ(w.form.LastY, row.lastY);
  }
}

// The wipe comes before the reset: the layer is wiped while the screen is
// still as the user left it, then the reset brings back the thin red pen.
TEST(PenMouse, RightPressWipesThenResets) {
  PenWindow w;
  // These three lines take the window away from its reset state, so the checks after the press can
  // tell a reset from nothing having happened.
  w.form.Option1[7].Select();
  w.form.Text1.SetText("12.3");
  w.form.Line12.SetBorderWidth(5);
  std::string clockAtWipe;
  // Were the reset to run first, this would catch "0.0" and not "12.3".
  w.layer.OnWipe = [&] { clockAtWipe = w.form.Text1.Text(); };

  w.form.gamen.MouseDown(R, false, 40, 50);

  EXPECT_EQ(w.layer.Ops, (std::vector{Wiped()}));
  EXPECT_EQ(clockAtWipe, "12.3");
  EXPECT_EQ(w.form.Text1.Text(), "0.0");
  EXPECT_EQ(w.form.Line12.BorderWidth(), 3);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(w.form.Option1[i].Value(), i == 0) << "Option1(" << i << ")";
  EXPECT_EQ(w.form.PenColor, 12);
  EXPECT_EQ(w.form.gamen.DrawWidth(), 3);
  EXPECT_FALSE(w.form.Shape3.Visible());
  EXPECT_EQ(w.form.Shape3.Width(), 25) << "the reset leaves the cursor's size";
  // With no stroke under way, a right press leaves the pen up but still records its point.
  EXPECT_EQ(w.form.PenDown, 0);
  EXPECT_EQ(w.form.LastX, 40);
  EXPECT_EQ(w.form.LastY, 50);
}

// The cursor is centred with the size it has at each move: top first from
// its height of 25, then left from its width (33 before any eraser).
TEST(EraserCursor, FollowsTheMouseHiddenAndShownWhereItWas) {
  PenWindow w;
  w.form.gamen.MouseMove(M, false, 100, 200);
  EXPECT_FALSE(w.form.Shape3.Visible());
  // The hidden cursor moves too: 100 - 16.5 is 83.5. Dividing by 2.0f keeps the half that 33 / 2
  // in integers would drop.
  EXPECT_EQ(w.form.Shape3.Left(), 100 - 33 / 2.0f);
  EXPECT_EQ(w.form.Shape3.Top(), 200 - 12.5f);
  EXPECT_TRUE(w.layer.Ops.empty());

  w.form.Option1[3].Select();
  EXPECT_TRUE(w.form.Shape3.Visible());
  // Choosing the eraser narrows the cursor to 15 but does not centre it again, so left stays 83.5
  // until the next move.
  EXPECT_EQ(w.form.Shape3.Left(), 100 - 33 / 2.0f);
  EXPECT_EQ(w.form.Shape3.Top(), 200 - 12.5f);

  w.form.gamen.MouseDown(L, false, 150, 250);
  w.form.gamen.MouseMove(L, false, 160.5f, 270);
  EXPECT_EQ(w.form.Shape3.Left(), 160.5f - 7.5f);
  EXPECT_EQ(w.form.Shape3.Top(), 270 - 12.5f);
  EXPECT_EQ(w.layer.Ops, (std::vector{Segment(150, 250, 160.5f, 270, White, 15)}));

  w.form.gamen.MouseUp(L, false, 160.5f, 270);
  w.form.Option1[2].Select();
  EXPECT_FALSE(w.form.Shape3.Visible());
  w.form.gamen.MouseMove(M, false, 10, 20);
  // The coloured pen hid the cursor but left it 15 wide, so half of that still applies: 10 - 7.5
  // is 2.5.
  EXPECT_EQ(w.form.Shape3.Left(), 10 - 7.5f);
  EXPECT_EQ(w.form.Shape3.Top(), 20 - 12.5f);
}

}  // namespace
}  // namespace wg
