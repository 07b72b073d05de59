// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/storm.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <tuple>
#include <utility>

#include "pen/pen.h"
#include "playback/playback.h"
#include "tests/support/formsnapshot.h"
#include "toggles/toggles.h"

namespace wg::test {
namespace {

using playback::RunDriver;

// The order is that of Weights: kinds draws an index into it and Perform takes that index as a
// Kind. The four run kinds weigh 1.5 each out of 86 in all, so about 7 actions in 100 press a run
// button.
enum Kind {
  AutoP,
  AutoPAndQ,
  ManualP,
  ManualPAndQ,
  ResetButton,
  NextButton,
  GraphButton,
  Toggle,
  Pen,
  MouseDown,
  MouseMove,
  MouseUp,
  SpeedText,
};

// Relative weights of the kinds above. Runs are pressed often enough to
// climb to the bound now and then; the speed texts that do not wait at all
// let the nested runs collapse again, so the depth wanders over its range.
constexpr std::array<double, 13> Weights{1.5, 1.5, 1.5, 1.5, 4, 8, 3, 15, 8, 8, 20, 8, 6};
// The chance that a pass of a display delay handles an action; a stop always does.
constexpr double FireChance = 0.5;

// The canvas client area and the window, in their own pixels.
constexpr float CanvasWidth = 729 - 2 * Canvas::BorderWidth;
constexpr float CanvasHeight = 577 - 2 * Canvas::BorderWidth;
constexpr float WindowWidth = 1024;
constexpr float WindowHeight = 687;

// PenColor for each option of the palette, by index.
constexpr std::array<int, 12> PenColors{12, 14, 9, 15, 12, 14, 9, 15, 10, 13, 10, 13};

// Every value goes in as a double, so the formats use %g for whole numbers too; arguments a format
// does not name are ignored.
std::string Fmt(const char* format, double a, double b = 0, double c = 0, double d = 0) {
  char text[200];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  return text;
}

// The comparison is exact, so a line off its stub by the smallest fraction counts as moved. A line
// whose name has no entry makes at() throw.
bool IsParked(const Line& line) {
  const LineEnds& stub = ParkedLines().at(line.FullName());
  return line.X1() == stub.X1 && line.Y1() == stub.Y1 && line.X2() == stub.X2 && line.Y2() == stub.Y2;
}

bool Within(float v, float low, float high) { return v >= low && v <= high; }

}  // namespace

// Counts the changes of the elements it watches; the storm's window has no
// views, so the observer slots are free.
class Storm::ChangeCounter : public ElementObserver {
 public:
  void ElementChanged(Element&) override { ++count; }
  int count = 0;
};

// One generator serves the kinds, the picks and the chance to fire, so the seed fixes the sequence
// it yields. The tally of depths has a slot for 0 up to MaxDepth and one more for anything deeper.
Storm::Storm(std::uint32_t seed, Finale how)
    : changes(std::make_unique<ChangeCounter>()),
      rng(seed),
      kinds(Weights.begin(), Weights.end()),
      finale(how),
      atDepth(RunDriver::MaxDepth + 2, 0) {
  // The program's own wiring, keeping the driver to watch the nesting.
  driver = playback::Wire(form);
  toggles::Wire(form);
  pen::Wire(form);
  form.Load();
  for (Element* e : std::initializer_list<Element*>{&form.Text1, &form.Shape1[0], &form.Shape1[1]})
    e->SetObserver(changes.get());
  events.Watch([this] { OnPass(); });
  events.Whenever([this] { return fire; },
                  [this] {
                    // Cleared before anything is clicked: a run started below waits in passes of
                    // its own, which set the flag again, and clearing it after the click would
                    // wipe out their choice.
                    fire = false;
                    if (!broken.empty()) return;
                    // Rage cannot see the target reached while an outer run is still going on, so
                    // the change of mode is made here as well.
                    if (mode == Mode::Storming && actions >= target) {
                      mode = Mode::Finale;
                      if (finale == Finale::Calm) {
                        form.Combo1.SetText("1");
                        Record("speed 1");
                      }
                    }
                    if (mode == Mode::Storming || finale == Finale::End) {
                      if (finale == Finale::End && mode == Mode::Finale && driver->Depth() >= EndDepth) {
                        // Taken before the click, so that what the unwinding runs do afterwards
                        // can be measured against the moment of the request.
                        endRequest = {true, driver->Depth(), driver->ManualRuns(), form.StepCounter,
                                      events.Passes(), StepChanges()};
                        Record("終了");
                        form.end.Click();
                        return;
                      }
                      Random();
                      return;
                    }
                    // The calm finale: only what releases a waiting stop.
                    if (form.Command6.Enabled()) {
                      Record("次");
                      form.Command6.Click();
                    } else {
                      // A stop waits for input although "次" cannot be pressed, so the reset is
                      // what is left to release it.
                      ++calmResets;
                      Record("初期画面");
                      form.Command3.Click();
                    }
                    Check();
                  });
}

// The elements let go of the counter first, so that none still points to it while the members are
// destroyed.
Storm::~Storm() {
  for (Element* e : std::initializer_list<Element*>{&form.Text1, &form.Shape1[0], &form.Shape1[1]})
    e->SetObserver(nullptr);
}

// A running total over all three watched elements since the storm was set up; a caller compares
// two readings.
int Storm::StepChanges() const { return changes->count; }

const std::vector<std::string>& Storm::OddTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t = {
        "", " ", "   ", "\t", "-", "+", "+-1", "-5", "-0", "+3", "1e9", "1e", "1e-3", "2E2", "９", "２０", "2.5",
        "3.5", "0.5", ".", "..5", "1 2", "20ms", "2147483648", "-2147483649", "0", "1", "2", "5", "10", "20", "50",
    };
    // 1000 characters, 10 to the power 999, far beyond what a double can hold; the text two lines
    // down is far below the smallest positive one.
    t.push_back("1" + std::string(999, '0'));
    t.push_back("-" + std::string(1000, '9'));
    t.push_back("0." + std::string(998, '0') + "7");
    constexpr std::size_t Mega = std::size_t{1} << 20;
    t.push_back(std::string(Mega - 1, ' ') + "3");
    t.push_back(std::string(Mega, '7'));
    t.push_back(std::string(Mega, 'x'));
    return t;
  }();
  return texts;
}

// Runs in the waits of a run too, so a rule broken halfway through a run is caught there and not
// only after the action that began it.
void Storm::OnPass() {
  deepest = std::max(deepest, driver->Depth());
  Check();
  const bool storming = mode == Mode::Storming || finale == Finale::End;
  // Input waits are tested first, so a stop acts without drawing a number. In the calm finale the
  // second half is false, so display delays pass with no action and the runs can finish.
  fire = events.WaitingForInput() || (storming && std::bernoulli_distribution(FireChance)(rng));
}

// Drives the storm from outside any run: one Random may start a run whose waits take many further
// actions, all counted in the same total, before the loop comes round again.
void Storm::Rage(int count) {
  target = count;
  // A generous allowance for the end finale to find a deep run.
  const int giveUp = count + 100'000;
  while (!events.Ending() && broken.empty()) {
    // No run is going on at this point, so the calm finale has nothing to unwind and needs no
    // speed set.
    if (mode == Mode::Storming && actions >= target) mode = Mode::Finale;
    if (mode == Mode::Finale && finale == Finale::Calm) break;
    // With a count of 1000 the search is given up past 101000 actions, and only once the outermost
    // run has returned.
    if (actions > giveUp) {
      broken = "the end finale found no run nested " + std::to_string(EndDepth) + " deep";
      break;
    }
    Random();
  }
}

void Storm::Random() { Perform(kinds(rng)); }

void Storm::Perform(int kind) {
  ++actions;
  const int depth = driver->Depth();
  // Depths past the last slot are gathered in it, so a broken bound shows up in the tally rather
  // than writing outside it.
  ++atDepth[static_cast<std::size_t>(std::min<int>(depth, static_cast<int>(atDepth.size()) - 1))];
  auto pick = [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  // Reaches 40 pixels past each edge, so the mouse also acts outside the canvas: x runs from -40
  // to CanvasWidth + 40.
  auto coordinate = [this](float size) { return std::uniform_real_distribution<float>(-40, size + 40)(rng); };
  auto button = [&] { return std::array{wg::MouseButton::Left, wg::MouseButton::Right, wg::MouseButton::Middle}[pick(3)]; };
  Button* run = nullptr;
  switch (kind) {
    case AutoP:
      run = &form.Command1;
      break;
    case AutoPAndQ:
      run = &form.Command2;
      break;
    case ManualP:
      run = &form.Command4;
      break;
    case ManualPAndQ:
      run = &form.Command5;
      break;
    case ResetButton:
      // Recorded before the click here and below, because a click may take other actions inside it
      // and the trail has to keep them in order.
      Record("初期画面");
      form.Command3.Click();
      break;
    case NextButton:
      Record("次");
      form.Command6.Click();
      break;
    case GraphButton:
      Record("グラフ表示");
      form.Command7.Click();
      break;
    case Toggle: {
      CheckBox* boxes[] = {&form.Check1, &form.Check2, &form.Check3, &form.Check4, &form.Check5, &form.Check6};
      CheckBox& box = *boxes[pick(6)];
      Record("click " + box.Name());
      box.Click();
      break;
    }
    case Pen: {
      OptionButton& option = form.Option1[pick(12)];
      Record("select " + option.FullName());
      option.Select();
      break;
    }
    case MouseDown:
    case MouseMove:
    case MouseUp: {
      const wg::MouseButton b = button();
      const float x = coordinate(CanvasWidth);
      const float y = coordinate(CanvasHeight);
      static constexpr const char* Names[] = {"down", "move", "up"};
      // The three mouse kinds must stay neighbours in this order: MouseUp is 11 and MouseDown 9,
      // so 11 - 9 = 2 picks "up".
      Record(std::string("mouse ") + Names[kind - MouseDown] + Fmt(" button %g at %g, %g", static_cast<int>(b), x, y));
      if (kind == MouseDown) form.gamen.MouseDown(b, false, x, y);
      if (kind == MouseMove) form.gamen.MouseMove(b, false, x, y);
      if (kind == MouseUp) form.gamen.MouseUp(b, false, x, y);
      break;
    }
    case SpeedText: {
      const std::string& text = OddTexts()[static_cast<std::size_t>(pick(static_cast<int>(OddTexts().size())))];
      Record("speed text of " + std::to_string(text.size()) + " characters: \"" + text.substr(0, 12) + "\"");
      form.Combo1.SetText(text);
      break;
    }
  }
  if (run != nullptr) {
    if (depth >= RunDriver::MaxDepth) ++refused;
    Record("run " + run->Name());
    run->Click();
  }
  Check();
}

void Storm::Record(std::string what) {
  trail.push_back(std::to_string(actions) + " (" + std::to_string(driver->Depth()) + " runs, step " +
                  std::to_string(form.StepCounter) + "): " + std::move(what));
  if (trail.size() > 12) trail.pop_front();
}

// The first fault is the one reported: once broken is set, later checks return at once, so the
// unwinding cannot overwrite it.
void Storm::Check() {
  if (!broken.empty()) return;
  std::string what = CheckInvariants();
  if (what.empty()) return;
  broken = what + "\nafter the actions:";
  for (const std::string& step : trail) broken += "\n  " + step;
  // Unwind every level at once rather than storm on over a broken window.
  events.End();
}

// Returns the first broken rule in words, or an empty text when all hold. It is called in the
// middle of runs, so each rule has to be true at every pass, not only between runs.
std::string Storm::CheckInvariants() const {
  const std::pair<const Shape*, float> markers[] = {{&form.Shape1[0], 144}, {&form.Shape1[1], 200}};
  for (const auto& [marker, left] : markers) {
    if (!Within(marker->Top(), 200, 600))
      return marker->FullName() + Fmt(" top %g outside its road 200..600", marker->Top());
    if (marker->Left() != left) return marker->FullName() + Fmt(" left %g moved from %g", marker->Left(), left);
  }
  if (form.StepCounter > 600) return Fmt("StepCounter %g above 600", form.StepCounter);
  if (driver->Depth() > RunDriver::MaxDepth) return Fmt("%g runs nested, beyond the bound %g", driver->Depth(), RunDriver::MaxDepth);
  // Once the program is ending the window is gone, and the unwinding runs leave "次" as it was.
  if (form.Command6.Enabled() && driver->ManualRuns() == 0 && !events.Ending())
    return "次 enabled while no manual run is going on";

  // Every overlay element is at its stub or within the area it is drawn on.
  const std::pair<const Line*, bool> lines[] = {
      {&form.Line3[0], false}, {&form.Line4[0], false}, {&form.Line3[1], true}, {&form.Line4[1], true},
      {&form.Line5, true},     {&form.Line6, true},     {&form.Line9, true},    {&form.Line10, true},
      {&form.Line11, true},    {&form.Line12, true},
  };
  for (const auto& [line, onCanvas] : lines) {
    if (IsParked(*line)) continue;
    const float w = onCanvas ? CanvasWidth : WindowWidth;
    const float h = onCanvas ? CanvasHeight : WindowHeight;
    // The area is a rectangle, so when both ends lie in it the whole line does.
    if (!Within(line->X1(), 0, w) || !Within(line->X2(), 0, w) || !Within(line->Y1(), 0, h) || !Within(line->Y2(), 0, h))
      return line->FullName() + Fmt(" (%g, %g)-(%g, %g) neither parked nor within its container", line->X1(),
                                    line->Y1(), line->X2(), line->Y2());
  }
  const std::pair<const TextBox*, std::pair<float, float>> boxes[] = {{&form.Text2, {568, 8}}, {&form.Text3, {648, 15}}};
  for (const auto& [box, stub] : boxes) {
    if (box->Left() == stub.first && box->Top() == stub.second) continue;
    if (box->Left() < 0 || box->Top() < 0 || box->Left() + box->Width() > CanvasWidth ||
        box->Top() + box->Height() > CanvasHeight)
      return box->FullName() + Fmt(" at %g, %g neither parked nor within the canvas", box->Left(), box->Top());
  }

  // An unchecked toggle has parked its elements, and nothing moves them until it is checked again.
  auto parkedBy = [](const CheckBox& box, std::initializer_list<const Line*> own) -> std::string {
    if (box.Value() != 0) return "";
    for (const Line* line : own)
      if (!IsParked(*line)) return line->FullName() + " away from its stub while " + box.Name() + " is unchecked";
    return "";
  };
  for (const std::string& what :
       {parkedBy(form.Check1, {&form.Line3[0], &form.Line4[0], &form.Line3[1], &form.Line4[1]}),
        parkedBy(form.Check2, {&form.Line5}), parkedBy(form.Check3, {&form.Line6})}) {
    if (!what.empty()) return what;
  }
  const std::tuple<const CheckBox*, const TextBox*, float, float, const char*> values[] = {
      {&form.Check4, &form.Text2, 568, 8, "0.0"}, {&form.Check6, &form.Text3, 648, 15, "000"}};
  for (const auto& [box, text, left, top, initial] : values) {
    if (box->Value() != 0) continue;
    // Being parked is not enough here: the text must be back to "0.0" or "000" as well.
    if (text->Left() != left || text->Top() != top || text->Text() != initial)
      return text->FullName() + " \"" + text->Text() + "\" away from its stub or its initial text while " +
             box->Name() + " is unchecked";
  }

  // One pen is chosen; the pen colour and the eraser cursor follow it.
  int selected = -1;
  for (int k = 0; k < form.Option1.Count(); ++k) {
    if (!form.Option1[k].Value()) continue;
    if (selected != -1) return Fmt("two pens selected: %g and %g", selected, k);
    selected = k;
  }
  if (selected == -1) return "no pen selected";
  // Colours repeat, so this alone does not tell pens apart: options 0 and 4 both want 12.
  if (form.PenColor != PenColors[static_cast<std::size_t>(selected)])
    return Fmt("PenColor %g with Option1(%g) selected", form.PenColor, selected);
  // Both erasers, 3 and 7, go with colour 15, and the cursor has to be hidden for the other ten.
  const bool eraser = selected == 3 || selected == 7;
  if (form.Shape3.Visible() != eraser) return Fmt("eraser cursor shown %g with Option1(%g) selected", form.Shape3.Visible(), selected);
  return "";
}

}  // namespace wg::test
