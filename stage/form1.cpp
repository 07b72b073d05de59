// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/form1.h"

namespace wg {

Form1::Form1(EventPass& events, TickCounter& ticks) : Window("Form1"), events(events), ticks(ticks) {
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
                                          &Shape1[1], &Shape1[0], &Line1, &Image1, &Shape2}) {
    Register(*e, window);
  }
  for (Element* e : std::vector<Element*>{&Text1, &Command3, &Command7, &Frame1, &Frame2, &end, &Check5, &Check1,
                                          &Check2, &Check6, &Check3, &Check4, &Combo1, &gamen}) {
    Register(*e, window);
  }
  for (Element* e : std::vector<Element*>{&Command1, &Command2}) Register(*e, Frame1);
  for (Element* e : std::vector<Element*>{&Command4, &Command5, &Command6}) Register(*e, Frame2);

  for (Element* e : std::vector<Element*>{&Line5, &Line9, &Line11, &Line12, &Line10, &Line3[1], &Line4[1], &Line6,
                                          &Label4[1], &Label4[2], &Shape3, &Line7[0], &Line8[0], &Label13, &Label14,
                                          &Label15, &Label16[0], &Label16[1], &Label16[2], &Label16[3], &Label17}) {
    Register(*e, gamen);
  }
  for (int i : {4, 5, 6, 10, 11, 7, 0, 1, 2, 8, 9, 3}) Register(Option1[i], gamen);
  Register(Text2, gamen);
  Register(Text3, gamen);
}

void Form1::Register(Element& element, Container& container) {
  container.Add(element);
  all.push_back(&element);
  byName[element.FullName()] = &element;
}

void Form1::RegisterBehind(Element& element, const Element& anchor) {
  anchor.Parent()->AddBehind(element, anchor);
  all.push_back(&element);
  byName[element.FullName()] = &element;
}

Element* Form1::Find(const std::string& name, int index) const {
  const auto at = byName.find(index < 0 ? name : name + "(" + std::to_string(index) + ")");
  return at == byName.end() ? nullptr : at->second;
}

void Form1::Load() {
  SetScale(ScaleMode::Pixels);
  gamen.SetScale(ScaleMode::Pixels);
  DrawGraphGrid();
  Reset();
}

void Form1::Reset() {
  Text1.SetText("0.0");
  NextPressed = 1;
  Option1[0].Select();
  PenColor = 12;
  Line12.SetBorderWidth(3);
  Command6.SetEnabled(false);
  Shape1[0].SetTop(600);
  Shape1[1].SetTop(600);
  Shape3.SetVisible(false);
  Park(Text2);
  Park(Text3);
  for (Line* line : {&Line3[0], &Line4[0], &Line3[1], &Line4[1], &Line5, &Line6, &Line9, &Line10, &Line11, &Line12}) {
    Park(*line);
  }
}

void Form1::Exit() { events.End(); }

}  // namespace wg
