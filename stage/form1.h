// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/schedule.h"
#include "platform/elements/button.h"
#include "platform/elements/canvas.h"
#include "platform/elements/checkbox.h"
#include "platform/elements/combobox.h"
#include "platform/elements/elementarray.h"
#include "platform/services/eventpass.h"
#include "platform/elements/frame.h"
#include "platform/elements/label.h"
#include "platform/elements/line.h"
#include "platform/elements/optionbutton.h"
#include "platform/elements/picture.h"
#include "platform/services/readernews.h"
#include "platform/elements/shape.h"
#include "platform/elements/textbox.h"
#include "platform/elements/window.h"

namespace wg {

// The one window of the program: every element, the six state variables,
// the problem on screen, start-up, the reset, exit and the graph grid. The behaviour of the runs,
// the toggles and the pen is wired onto its elements from outside.
class Form1 : public Window {
 public:
  // Shows the lake problem until another is set.
  Form1(EventPass& events, TickCounter& ticks);
  Form1(EventPass& events, TickCounter& ticks, model::Problem problem);

  // Start-up: units, the grid, the reset. Runs once, before the window is
  // first shown and after the click actions are wired.
  void Load();
  // The action of "初期画面"; every run and the instant graph begin with it.
  void Reset();
  // The action of "終了".
  void Exit();
  // Moves an overlay line or value box to its parked stub; see parking.cpp.
  void Park(Line& line);
  void Park(TextBox& box);
  // Whether an overlay line rests at its stub, showing nothing.
  bool Parked(const Line& line) const;

  // The problem on screen, worked out. A run keeps the schedule it started
  // with; it ends when another problem is shown (ProblemCount changes).
  const std::shared_ptr<const model::Schedule>& Schedule() const { return schedule; }
  int ProblemCount() const { return problemCount; }
  // Shows another problem: title, names, the grid, and the reset, as
  // "初期画面" does. Only after Load.
  void SetProblem(model::Problem problem);
  // Told once another problem is shown.
  std::function<void()> OnProblem;
  // The graph line of a walker's leg: the layout's four lines first (P's
  // three legs, Q's one), then the lines for further legs.
  Line& GraphLine(int walker, int leg);

  // Lookup by name, or by name and index for array members.
  Element* Find(const std::string& name, int index = -1) const;
  template <typename T>
  T& Get(const std::string& name, int index = -1) const {
    return static_cast<T&>(*Find(name, index));
  }
  // Every element, in the order the catalogue lists them.
  const std::vector<Element*>& Elements() const { return all; }
  // The windowed elements in keyboard focus order.
  const std::vector<Element*>& FocusOrder() const { return focusOrder; }

  EventPass& Events() const { return events; }
  TickCounter& Ticks() const { return ticks; }
  // Where the runs tell a screen reader the clock; nowhere until it is set.
  void SetNews(ReaderNews* value) { news = value; }
  void Tell(const std::string& text, bool kept) const {
    if (news != nullptr) news->Tell(text, kept);
  }

  // The window's state variables.
  std::int16_t NextPressed = 0;
  int StepCounter = 0;
  int PenDown = 0;
  std::int16_t PenColor = 0;
  float LastX = 0;
  float LastY = 0;

  // Title and scene.
  Label Label6{"Label6"};
  Picture Image1{"Image1"};
  Shape Shape2{"Shape2"};
  ElementArray<Shape> Shape1{"Shape1", 2};
  // Where each walker really is while his markers walk a prediction; hidden
  // otherwise.
  ElementArray<Shape> Shape4{"Shape4", 2};
  ElementArray<Label> Label4{"Label4", 3};
  Label Label5{"Label5"};
  Line Line2{"Line2"};
  Line Line1{"Line1"};
  // Clock.
  Label Label1{"Label1"};
  TextBox Text1{"Text1"};
  Label Label2{"Label2"};
  // Buttons and frames.
  Button Command3{"Command3"};
  Button Command7{"Command7"};
  Frame Frame1{"Frame1"};
  Button Command1{"Command1"};
  Button Command2{"Command2"};
  Frame Frame2{"Frame2"};
  Button Command4{"Command4"};
  Button Command5{"Command5"};
  Button Command6{"Command6"};
  Button end{"end"};
  // Overlay toggles and display speed.
  Label Label11{"Label11"};
  CheckBox Check5{"Check5"};
  Label Label7{"Label7"};
  CheckBox Check1{"Check1"};
  Label Label8{"Label8"};
  CheckBox Check2{"Check2"};
  Label Label12{"Label12"};
  CheckBox Check6{"Check6"};
  Label Label9{"Label9"};
  CheckBox Check3{"Check3"};
  Label Label10{"Label10"};
  CheckBox Check4{"Check4"};
  Label Label3{"Label3"};
  ComboBox Combo1{"Combo1"};
  // Position guides, graph and overlay lines.
  ElementArray<Line> Line3{"Line3", 2};
  ElementArray<Line> Line4{"Line4", 2};
  Line Line5{"Line5"};
  Line Line6{"Line6"};
  Line Line9{"Line9"};
  Line Line10{"Line10"};
  Line Line11{"Line11"};
  Line Line12{"Line12"};
  // Graph lines of P's legs after the third and of Q's after the first;
  // hidden while parked.
  ElementArray<Line> Line13{"Line13", model::MaxLegs - 3};
  ElementArray<Line> Line14{"Line14", model::MaxLegs - 1};
  // The canvas and what lies on it.
  Canvas gamen{"gamen"};
  ElementArray<OptionButton> Option1{"Option1", 12};
  Shape Shape3{"Shape3"};
  TextBox Text2{"Text2"};
  TextBox Text3{"Text3"};
  ElementArray<Line> Line7{"Line7", 1};
  ElementArray<Line> Line8{"Line8", 1};
  Label Label13{"Label13"};
  Label Label14{"Label14"};
  Label Label15{"Label15"};
  // The distance numbers: the layout's four, and more for other roads, hidden
  // while unused.
  ElementArray<Label> Label16{"Label16", model::MaxNumbers};
  Label Label17{"Label17"};

 private:
  struct Stub {
    float X1, Y1, X2, Y2;
  };
  Stub StubOf(const Line& line) const;
  bool FurtherLeg(const Line& line) const;
  void BuildCatalogue();
  void Stack();
  void DrawGraphGrid();
  void ShowProblem();
  void Register(Element& element, Container& container);
  void RegisterBehind(Element& element, const Element& anchor);

  EventPass& events;
  TickCounter& ticks;
  std::shared_ptr<const model::Schedule> schedule;
  int problemCount = 0;
  ReaderNews* news = nullptr;
  std::vector<Element*> all;
  std::vector<Element*> focusOrder;
  std::map<std::string, Element*> byName;
};

}  // namespace wg
