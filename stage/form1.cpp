// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/form1.h"

#include <cmath>
#include <utility>

#include "stage/textrooms.h"

namespace wg {

// Builds the window's element tree, puts a problem on screen and returns the window to its
// starting state. The constructors work out a schedule and register the elements, filling the
// catalogue and the name index that Find reads. Load and SetProblem then take the same path:
// ShowProblem fills in the texts, DrawGraphGrid draws the axes, and Reset parks the overlays. All
// three read the shared schedule, so it has to be in place before they run.
Form1::Form1(EventPass& events, TickCounter& ticks) : Form1(events, ticks, model::LakeProblem()) {}

Form1::Form1(EventPass& events, TickCounter& ticks, model::Problem problem)
    : Window("Form1"),
      events(events),
      ticks(ticks),
      schedule(std::make_shared<const model::Schedule>(std::move(problem))) {
  // The window enters the name index directly rather than through Register, since it has no
  // container to be added to here.
  byName["Form1"] = this;
  Stack();
  BuildCatalogue();
  focusOrder = {&end,     &Text1,    &Combo1,   &Command3, &Check1,   &Check2,   &Check3,
                &Check4,  &Check5,   &Check6,   &Command1, &Command2, &Command4, &Command5,
                &Command6, &gamen,   &Option1[0], &Text3,  &Text2,    &Command7};

  Command3.OnClick = [this] { Reset(); };
  end.OnClick = [this] { Exit(); };
}

// Each container lists its children front to back. The windowed ones lie
// above every windowless one whatever their place here.
void Form1::Stack() {
  Container& window = *this;
  for (Element* e : std::vector<Element*>{&Label12, &Label11, &Label10, &Label9, &Line3[0], &Line4[0], &Label8,
                                          &Label7, &Label6, &Line2, &Label5, &Label4[0], &Label3, &Label2, &Label1,
                                          &Shape1[1], &Shape1[0], &Shape4[1], &Shape4[0], &Line1, &Image1, &Shape2}) {
    Register(*e, window);
  }
  for (Element* e : std::vector<Element*>{&Text1, &Command3, &Command7, &Frame1, &Frame2, &end, &Check5, &Check1,
                                          &Check2, &Check6, &Check3, &Check4, &Combo1, &gamen}) {
    Register(*e, window);
  }
  for (Element* e : std::vector<Element*>{&Command1, &Command2}) Register(*e, Frame1);
  for (Element* e : std::vector<Element*>{&Command4, &Command5, &Command6}) Register(*e, Frame2);

  // The canvas children are gathered first because the array members sit between single lines:
  // each walker's further legs directly follow that walker's own lines in the stacking order.
  std::vector<Element*> canvas{&Line5, &Line9, &Line11, &Line12};
  for (int k = 0; k < Line13.Count(); ++k) canvas.push_back(&Line13[k]);
  canvas.push_back(&Line10);
  for (int k = 0; k < Line14.Count(); ++k) canvas.push_back(&Line14[k]);
  for (Element* e : std::vector<Element*>{&Line3[1], &Line4[1], &Line6, &Label4[1], &Label4[2], &Shape3, &Line7[0],
                                          &Line8[0], &Label13, &Label14, &Label15})
    canvas.push_back(e);
  for (int k = 0; k < Label16.Count(); ++k) canvas.push_back(&Label16[k]);
  canvas.push_back(&Label17);
  for (Element* e : canvas) Register(*e, gamen);
  // The indices are spelled out because the stacking order differs from the index order:
  // Option1(4) comes first and Option1(3) last.
  for (int i : {4, 5, 6, 10, 11, 7, 0, 1, 2, 8, 9, 3}) Register(Option1[i], gamen);
  Register(Text2, gamen);
  Register(Text3, gamen);
}

// Container, catalogue and index hold plain pointers to the element, so it must stay at its
// address as long as they are used.
void Form1::Register(Element& element, Container& container) {
  container.Add(element);
  all.push_back(&element);
  byName[element.FullName()] = &element;
}

// The anchor must already be registered, as its parent is the container used. DrawGraphGrid calls
// this once for each grid line it creates; a second call would list the line twice.
void Form1::RegisterBehind(Element& element, const Element& anchor) {
  anchor.Parent()->AddBehind(element, anchor);
  all.push_back(&element);
  byName[element.FullName()] = &element;
}

Element* Form1::Find(const std::string& name, int index) const {
  // A negative index looks up the bare name; otherwise Find("Label4", 1) searches for "Label4(1)".
  // Unknown names give null, which Get dereferences without a test.
  const auto at = byName.find(index < 0 ? name : name + "(" + std::to_string(index) + ")");
  return at == byName.end() ? nullptr : at->second;
}

void Form1::Load() {
  SetScale(ScaleMode::Pixels);
  gamen.SetScale(ScaleMode::Pixels);
  ShowProblem();
  DrawGraphGrid();
  Reset();
}

void Form1::SetProblem(model::Problem problem) {
  // Only this window's share of the old schedule is dropped; a holder of its own shared pointer
  // can go on reading it.
  schedule = std::make_shared<const model::Schedule>(std::move(problem));
  ++problemCount;
  ShowProblem();
  DrawGraphGrid();
  Reset();
  // Called last, so the listener finds the new texts, grid and reset state already in place.
  if (OnProblem) OnProblem();
}

Line& Form1::GraphLine(int walker, int leg) {
  if (walker == 0) {
    if (leg < 3) return leg == 0 ? Line9 : leg == 1 ? Line11 : Line12;
    // For walker 0, leg 4 gives Line13[1]. The highest leg, MaxLegs - 1, gives index MaxLegs - 4,
    // the array's last.
    return Line13[leg - 3];
  }
  return leg == 0 ? Line10 : Line14[leg - 1];
}

// The title, the walkers' names on the road and on the run buttons; with one
// walker, Q's marker and the buttons of two walkers are away.
void Form1::ShowProblem() {
  const model::Problem& problem = schedule->Of();
  SetCaption(problem.Title);
  // A title longer than the lake's is fitted into the room up to the clock.
  Label6.SetRoom(TitleRoom);
  Label6.SetCaption(problem.Title);
  const std::string& p = problem.Walkers[0].Name;
  Label4[0].SetRoom(NameTagRoom);
  Label4[0].SetCaption(p);
  Command1.SetCaption(p);
  Command4.SetCaption(p);
  const bool two = problem.Walkers.size() > 1;
  // With one walker the buttons of two say what they are for.
  const std::string both = two ? p + "・" + problem.Walkers[1].Name : "（２人用）";
  Label5.SetRoom(NameTagRoom);
  if (two) Label5.SetCaption(problem.Walkers[1].Name);
  Command2.SetCaption(both);
  Command5.SetCaption(both);
  Label5.SetVisible(two);
  Shape1[1].SetVisible(two);
  Command2.SetEnabled(two);
  Command5.SetEnabled(two);
}

void Form1::Reset() {
  Text1.SetText("0.0");
  NextPressed = 1;
  Option1[0].Select();
  PenColor = 12;
  // P's third line is thinner only where it runs along Q's, so that Q's
  // shows beside it.
  Line12.SetBorderWidth(schedule->AlongOther(0, 2) ? 3 : 5);
  Command6.SetEnabled(false);
  // With one walker the second marker keeps its old place, which ShowProblem has hidden.
  for (int w = 0; w < schedule->Walkers(); ++w) Shape1[w].SetTop(static_cast<float>(schedule->StartTop(w)));
  Shape3.SetVisible(false);
  for (int w = 0; w < Shape4.Count(); ++w) Shape4[w].SetVisible(false);
  Park(Text2);
  Park(Text3);
  for (Line* line : {&Line3[0], &Line4[0], &Line3[1], &Line4[1], &Line5, &Line6, &Line9, &Line10, &Line11, &Line12}) {
    Park(*line);
  }
  // These lines are parked by being hidden, whereas the ones above move to stubs and stay visible.
  for (int k = 0; k < Line13.Count(); ++k) Park(Line13[k]);
  for (int k = 0; k < Line14.Count(); ++k) Park(Line14[k]);
}

void Form1::Exit() { events.End(); }

}  // namespace wg
