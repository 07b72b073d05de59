// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "stage/form1.h"
#include "tests/stage/quietevents.h"

namespace wg {
namespace {

// Pins down the screen that Form1 shows after Load, then what Reset restores, what the exit button
// does and how the option buttons exclude each other. Each test builds its own Started, so Load
// has run before the first check and no change leaks into another test. The layout tests walk
// tables of literal values and look elements up by name and index, where -1 stands for an element
// that is not part of an array. The stacking tests compare positions in a container's list of
// children, which runs from front to back.
struct Started {
  test::QuietEvents events;
  // The one QuietEvents serves as both the event pass and the clock. It is declared first so that
  // it exists before the form is built on it and is still there when the form is destroyed.
  Form1 form{events, events};
  Started() { form.Load(); }
};

// The ends are given within the line's own container: Line3(0) lies on the form and Line3(1) on
// gamen, so their numbers do not share an origin.
struct LineRow {
  const char* name;
  int index;
  float x1, y1, x2, y2, width;
  Rgb color;
};

// Every line after start-up: the scene, the parked overlay stubs and the grid.
TEST(StartUp, LinesStandWhereTheInitialScreenHasThem) {
  Started s;
  const LineRow rows[] = {
      {"Line1", -1, 256, 600, 136, 600, 5, 0xFF0000},   {"Line2", -1, 192, 200, 192, 600, 1, 0x000000},
      {"Line3", 0, 432, 88, 456, 88, 3, 0x808000},      {"Line4", 0, 468, 88, 488, 88, 3, 0xFF8000},
      {"Line3", 1, 425, 32, 448, 32, 3, 0x808000},      {"Line4", 1, 456, 32, 480, 32, 3, 0xFF8000},
      {"Line5", -1, 488, 32, 512, 32, 3, 0x0000FF},     {"Line6", -1, 520, 32, 544, 32, 3, 0x00C000},
      {"Line9", -1, 425, 16, 448, 16, 5, 0x000000},     {"Line10", -1, 456, 16, 480, 16, 5, 0xFF0000},
      {"Line11", -1, 488, 16, 512, 16, 5, 0x000000},    {"Line12", -1, 520, 16, 544, 16, 3, 0x000000},
      {"Line7", 0, 69, 504, 720, 504, 4, 0xC0C0C0},     {"Line7", 1, 69, 454, 720, 454, 2, 0xC0C0C0},
      {"Line7", 5, 69, 254, 720, 254, 2, 0xC0C0C0},     {"Line7", 9, 69, 54, 720, 54, 2, 0xC0C0C0},
      {"Line8", 0, 70, 504, 70, 53, 4, 0xC0C0C0},       {"Line8", 1, 120, 504, 120, 53, 2, 0xC0C0C0},
      {"Line8", 7, 420, 504, 420, 53, 2, 0xC0C0C0},     {"Line8", 13, 720, 504, 720, 53, 2, 0xC0C0C0},
  };
  for (const LineRow& r : rows) {
    SCOPED_TRACE(std::string(r.name) + "(" + std::to_string(r.index) + ")");
    const Element* e = s.form.Find(r.name, r.index);
    // Fatal, because the next line goes through the pointer.
    ASSERT_NE(e, nullptr);
    // Also fatal: the static_cast below checks nothing itself, so the kind has to be settled
    // before it.
    ASSERT_EQ(e->Kind(), ElementKind::Line);
    const auto& l = static_cast<const Line&>(*e);
    // Exact comparison of floats works here because the table holds whole numbers, which a float
    // represents exactly.
    EXPECT_EQ(l.X1(), r.x1);
    EXPECT_EQ(l.Y1(), r.y1);
    EXPECT_EQ(l.X2(), r.x2);
    EXPECT_EQ(l.Y2(), r.y2);
    EXPECT_EQ(l.BorderWidth(), r.width);
    EXPECT_EQ(l.Color(), r.color);
    EXPECT_TRUE(l.Visible());
  }
  EXPECT_TRUE(s.form.Line2.Dashed());
  // Index 0 is the axis, so there are 9 grid lines beyond it here and 13 in Line8.
  EXPECT_EQ(s.form.Line7.Count(), 10);
  EXPECT_EQ(s.form.Line8.Count(), 14);
}

TEST(StartUp, EveryGridLineIsACopyOfItsAxisPlacedBehindIt) {
  Started s;
  for (int k = 1; k <= 9; ++k) {
    // The lines go upwards from the axis at 504 in steps of 50, so k = 9 gives 504 - 450 = 54.
    // Both ends have the same height, which keeps the line level.
    EXPECT_EQ(s.form.Line7[k].Y1(), 504.0f - 50 * k);
    EXPECT_EQ(s.form.Line7[k].Y2(), 504.0f - 50 * k);
    EXPECT_EQ(s.form.Line7[k].Parent(), &s.form.gamen);
  }
  // Counted from the axis at 70: k = 13 gives 70 + 650 = 720, which is also where the level lines
  // end.
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(s.form.Line8[k].X1(), 70.0f + 50 * k);
  // Front to back: every graph and overlay line lies before the grid.
  const auto& order = s.form.gamen.Children();
  // A smaller result means nearer the front. An element that is not among the children gets the
  // list's size, a place behind all of them.
  const auto at = [&](const Element& e) { return std::find(order.begin(), order.end(), &e) - order.begin(); };
  EXPECT_LT(at(s.form.Line6), at(s.form.Line7[0]));
  // The ten level lines stand together in index order, with the upright ones directly behind them.
  // A line inserted elsewhere in the list would break one of these two equalities.
  EXPECT_EQ(at(s.form.Line7[9]), at(s.form.Line7[0]) + 9);
  EXPECT_EQ(at(s.form.Line8[0]), at(s.form.Line7[9]) + 1);
  EXPECT_LT(at(s.form.Line8[13]), at(s.form.Label13));
}

// Places count from the parent's corner: Command1 at 16, 24 lies inside Frame1, which itself
// stands at 8, 280 on the form.
struct BoxRow {
  const char* name;
  int index;
  float left, top, width, height;
};

TEST(StartUp, BoxedElementsStandAtTheirLayoutPlaces) {
  Started s;
  const BoxRow rows[] = {
      {"Image1", -1, 120, 108, 152, 93},  {"Shape2", -1, 136, 128, 121, 472}, {"Shape1", 0, 144, 600, 50, 33},
      {"Shape1", 1, 200, 600, 50, 33},    {"Text1", -1, 352, 16, 81, 33},     {"Command3", -1, 16, 64, 89, 33},
      {"Command7", -1, 16, 216, 97, 33},  {"Frame1", -1, 8, 280, 113, 137},   {"Command1", -1, 16, 24, 81, 41},
      {"Command2", -1, 8, 80, 97, 41},    {"Frame2", -1, 8, 448, 113, 193},   {"Command4", -1, 16, 24, 81, 41},
      {"Command5", -1, 8, 80, 97, 41},    {"Command6", -1, 56, 136, 41, 41},  {"end", -1, 928, 8, 81, 33},
      {"Check5", -1, 392, 64, 17, 17},    {"Check1", -1, 504, 64, 17, 17},    {"Check2", -1, 616, 40, 17, 17},
      {"Check6", -1, 616, 64, 17, 17},    {"Check3", -1, 736, 40, 17, 17},    {"Check4", -1, 736, 64, 17, 17},
      {"Combo1", -1, 864, 64, 41, 21},    {"gamen", -1, 280, 96, 729, 577},   {"Option1", 4, 112, 8, 41, 17},
      {"Option1", 7, 312, 8, 65, 17},     {"Option1", 0, 112, 24, 41, 17},    {"Option1", 3, 312, 24, 65, 17},
      {"Option1", 9, 272, 24, 41, 17},    {"Option1", 10, 232, 8, 41, 17},    {"Shape3", -1, 384, 12, 33, 25},
      {"Text2", -1, 568, 8, 65, 28},      {"Text3", -1, 648, 15, 49, 28},
  };
  for (const BoxRow& r : rows) {
    SCOPED_TRACE(std::string(r.name) + "(" + std::to_string(r.index) + ")");
    // The base class is enough here, since place and size are read through Element; no cast and no
    // check of the kind is needed.
    const Element* e = s.form.Find(r.name, r.index);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Left(), r.left);
    EXPECT_EQ(e->Top(), r.top);
    EXPECT_EQ(e->Width(), r.width);
    EXPECT_EQ(e->Height(), r.height);
  }
}

struct LabelRow {
  const char* name;
  int index;
  float left, top;
  const char* caption;
  float px;
  bool bold;
};

TEST(StartUp, LabelsCarryTheirCaptionsAndFonts) {
  Started s;
  const LabelRow rows[] = {
      {"Label6", -1, 8, 8, "学校からＡ湖まで", 35, false},
      {"Label4", 0, 136, 648, "Ｐさん", 19, true},
      {"Label5", -1, 200, 648, "Ｑさん", 19, true},
      {"Label1", -1, 288, 16, "時間", 29, false},
      {"Label2", -1, 440, 16, "分", 29, false},
      {"Label11", -1, 310, 64, "グ　ラ　フ", 19, false},
      {"Label7", -1, 425, 64, "位　　 置", 19, false},
      {"Label8", -1, 536, 40, "２人の差", 19, false},
      {"Label12", -1, 586, 64, "値", 19, false},
      {"Label9", -1, 664, 40, "時　　間", 19, false},
      {"Label10", -1, 710, 64, "値", 19, false},
      {"Label3", -1, 800, 64, "表示速度", 16, false},
      {"Label4", 2, 80, 10, "太字", 12, true},
      {"Label4", 1, 80, 26, "細字", 12, false},
      {"Label13", -1, 155, 510, "10        20        30        40        50        60", 28, false},
      {"Label14", -1, 687, 512, "(分)", 24, false},
      {"Label15", -1, 35, 510, "Ｏ", 28, false},
      {"Label16", 0, 10, 391, " 800", 27, false},
      {"Label16", 1, 0, 291, " 1600", 27, false},
      {"Label16", 2, 0, 191, " 2400", 27, false},
      {"Label16", 3, 0, 91, " 3200", 27, false},
      {"Label17", -1, 30, 50, "(m)", 24, false},
  };
  for (const LabelRow& r : rows) {
    SCOPED_TRACE(std::string(r.name) + "(" + std::to_string(r.index) + ")");
    const auto& l = s.form.Get<Label>(r.name, r.index);
    EXPECT_EQ(l.Left(), r.left);
    EXPECT_EQ(l.Top(), r.top);
    EXPECT_EQ(l.Caption(), r.caption);
    EXPECT_EQ(l.Font().Px, r.px);
    EXPECT_EQ(l.Font().Bold, r.bold);
    // A label is as high as its font's pixel size, so the table needs no column for the height:
    // Label6 at 35 pixels is 35 high.
    EXPECT_EQ(l.Height(), r.px);
  }
  // Six numbers of two digits and five gaps of eight blanks make 12 + 40 = 52. The count matters
  // because the blanks place the numbers: with digits 14 and blanks 9 wide, one number and its gap
  // take 28 + 72 = 100 pixels, two grid steps of 50.
  EXPECT_EQ(s.form.Label13.Caption().size(), 52u);
}

TEST(StartUp, StateAndControlsAreThoseOfTheInitialScreen) {
  Started s;
  const Form1& f = s.form;
  EXPECT_EQ(f.Caption(), "学校からＡ湖まで");
  EXPECT_EQ(f.Width(), 1024);
  EXPECT_EQ(f.Height(), 687);
  EXPECT_EQ(f.BackColor(), 0xC0FFC0u);
  // Unlike NextPressed and PenColor below, this value is not put back by Reset, as the Reset test
  // shows.
  EXPECT_EQ(f.StepCounter, 5);
  EXPECT_EQ(f.NextPressed, 1);
  EXPECT_EQ(f.PenColor, 12);
  EXPECT_EQ(f.PenDown, 0);
  EXPECT_EQ(f.Text1.Text(), "0.0");
  EXPECT_EQ(f.Text2.Text(), "0.0");
  EXPECT_EQ(f.Text3.Text(), "000");
  EXPECT_FALSE(f.Command6.Enabled());
  EXPECT_TRUE(f.Command1.Enabled());
  EXPECT_FALSE(f.Shape3.Visible());
  EXPECT_TRUE(f.Option1[0].Value());
  // Together with the line above, this says that exactly one of the twelve pens is selected.
  for (int i = 1; i < 12; ++i) EXPECT_FALSE(f.Option1[i].Value()) << i;
  for (const CheckBox* c : {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6}) EXPECT_EQ(c->Value(), 0);
  EXPECT_EQ(f.Combo1.Text(), "20");
  EXPECT_EQ(f.Combo1.Items(), (std::vector<std::string>{"0", "5", "10", "20", "50"}));
  EXPECT_EQ(f.gamen.BackColor(), 0xFFFFFFu);
  EXPECT_EQ(f.Shape1[0].BorderColor(), std::optional<Rgb>(0x808000));
  EXPECT_EQ(f.Shape1[0].FillColor(), std::optional<Rgb>(0xFFFF00));
  EXPECT_EQ(f.Shape1[1].BorderColor(), std::optional<Rgb>(0xFF0000));
  EXPECT_EQ(f.Shape1[1].FillColor(), std::optional<Rgb>(0xFFC0C0));
  // nullopt means that there is no border at all, which differs from a black one: 0x000000 is a
  // colour like any other.
  EXPECT_EQ(f.Shape2.BorderColor(), std::nullopt);
  EXPECT_EQ(f.Shape3.FillColor(), std::nullopt);
  EXPECT_EQ(f.Command1.Parent(), &f.Frame1);
  EXPECT_EQ(f.Command6.Parent(), &f.Frame2);
  EXPECT_EQ(f.Text2.Parent(), &f.gamen);
  // Members of one array need not share a parent: this one lies on the form and the next on gamen.
  EXPECT_EQ(f.Line3[0].Parent(), static_cast<const Container*>(&f));
  EXPECT_EQ(f.Line3[1].Parent(), &f.gamen);
}

TEST(StartUp, WindowStackingPutsTheMarkersOverTheStartLine) {
  Started s;
  const auto& order = s.form.Children();
  const auto at = [&](const Element& e) { return std::find(order.begin(), order.end(), &e) - order.begin(); };
  // Line1 runs along y = 600 with a width of 5, just where the tops of the Shape1 markers stand,
  // so the order decides which of them is seen there.
  EXPECT_LT(at(s.form.Shape1[0]), at(s.form.Line1));
  EXPECT_LT(at(s.form.Line1), at(s.form.Image1));
  EXPECT_LT(at(s.form.Image1), at(s.form.Shape2));
  EXPECT_LT(at(s.form.Label12), at(s.form.Line3[0]));
}

TEST(StartUp, FocusOrderOpensOnTheExitButton) {
  Started s;
  const auto& order = s.form.FocusOrder();
  // Fatal, because the checks below index into the list and take its last entry.
  ASSERT_EQ(order.size(), 20u);
  EXPECT_EQ(order.front(), &s.form.end);
  EXPECT_EQ(order[15], &s.form.gamen);
  EXPECT_EQ(order.back(), &s.form.Command7);
}

// One reset after everything has been moved gives the initial values back and
// leaves alone what it must leave alone.
TEST(Reset, PutsTheInitialScreenBackAndLeavesTheRest) {
  Started s;
  Form1& f = s.form;
  // The values set from here on differ from those after Load, so that a value Reset restores can
  // be told from one it leaves alone.
  f.Line9.SetEnds(70, 505, 369, 205);
  f.Line3[0].SetEnds(134, 301, 280, 301);
  f.Line5.SetEnds(1, 2, 3, 4);
  f.Line12.SetBorderWidth(5);
  f.Shape1[0].SetTop(300);
  f.Shape1[1].SetTop(360.8f);
  f.Command6.SetEnabled(true);
  f.Shape3.SetVisible(true);
  f.Shape3.SetWidth(25);
  f.NextPressed = 0;
  f.PenColor = 9;
  f.Text1.SetText(" 29.9");
  f.Text2.SetText(" 29.9");
  f.Text2.SetLeft(339);
  f.Text2.SetTop(510);
  f.Text3.SetText(" 478");
  f.Text3.SetLeft(374);
  f.Check1.SetValue(1);
  f.Combo1.SetText("50");
  f.StepCounter = 301;
  f.Option1[6].Select();

  f.Reset();

  EXPECT_EQ(f.Text1.Text(), "0.0");
  EXPECT_EQ(f.NextPressed, 1);
  EXPECT_EQ(f.PenColor, 12);
  EXPECT_TRUE(f.Option1[0].Value());
  EXPECT_FALSE(f.Option1[6].Value());
  EXPECT_EQ(f.Line12.BorderWidth(), 3);
  EXPECT_FALSE(f.Command6.Enabled());
  EXPECT_EQ(f.Shape1[0].Top(), 600);
  EXPECT_EQ(f.Shape1[1].Top(), 600);
  // Only the top was moved; this makes sure that Reset does not shift the marker sideways.
  EXPECT_EQ(f.Shape1[0].Left(), 144);
  EXPECT_FALSE(f.Shape3.Visible());
  // Text2 and Text3 get their places back but keep their text, whereas Text1 has its text put back
  // to "0.0".
  EXPECT_EQ(f.Text2.Left(), 568);
  EXPECT_EQ(f.Text2.Top(), 8);
  EXPECT_EQ(f.Text3.Left(), 648);
  EXPECT_EQ(f.Text3.Top(), 15);
  EXPECT_EQ(f.Line9.X1(), 425);
  EXPECT_EQ(f.Line9.Y2(), 16);
  EXPECT_EQ(f.Line3[0].X1(), 432);
  EXPECT_EQ(f.Line3[0].Y1(), 88);
  EXPECT_EQ(f.Line5.X2(), 512);
  EXPECT_EQ(f.Line5.Y1(), 32);
  // Left as they were.
  EXPECT_EQ(f.Text2.Text(), " 29.9");
  EXPECT_EQ(f.Text3.Text(), " 478");
  EXPECT_EQ(f.Check1.Value(), 1);
  EXPECT_EQ(f.Combo1.Text(), "50");
  EXPECT_EQ(f.StepCounter, 301);
  // Shape3 starts 33 wide, so 25 shows that Reset hides the shape without touching its width.
  EXPECT_EQ(f.Shape3.Width(), 25);
  // Not changed in this test: Reset sets the width of Line12 but must not touch that of the axis.
  EXPECT_EQ(f.Line7[0].BorderWidth(), 4);
}

TEST(Exit, EndsTheProgram) {
  Started s;
  // End in QuietEvents only sets the flag that Ending returns, so the test carries on after the
  // click.
  s.form.end.Click();
  EXPECT_TRUE(s.events.Ending());
}

TEST(OptionGroup, SelectingOneClearsTheOthersAndRaisesItsIndex) {
  Started s;
  std::vector<int> raised;
  // Replaces the handler of each button, so that a click here does no more than note its index.
  for (int i = 0; i < 12; ++i) s.form.Option1[i].OnClick = [&](int index) { raised.push_back(index); };
  s.form.Option1[7].Select();
  s.form.Option1[7].Select();
  s.form.Reset();
  // Selecting a button that is already selected raises its index again, hence 7 twice. The 0 comes
  // from Reset, which selects the first pen and raises its click too. The buttons that are cleared
  // raise nothing, or the list would be longer.
  EXPECT_EQ(raised, (std::vector<int>{7, 7, 0}));
  int selected = 0;
  for (int i = 0; i < 12; ++i) selected += s.form.Option1[i].Value() ? 1 : 0;
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(s.form.Option1[0].Value());
}

}  // namespace
}  // namespace wg
