// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/readernames.h"

#include <algorithm>

namespace wg {
namespace {

// The blanks that space a caption out on the screen ("グ　ラ　フ") say nothing
// to a listener.
std::string Squeezed(std::string text) {
  for (const std::string blank : {"\u3000", " "}) {
    // The search resumes at the place of the erased blank, not after it, because the next blank of
    // a run has moved there.
    for (std::size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at)) text.erase(at, blank.size());
  }
  return text;
}

// Two elements share a row when their heights overlap; touching edges do not count. A pen from 8
// to 25 misses the label at 26.
bool SameRow(const Element& a, const Element& b) {
  return a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

// The label nearest to the left of `element` in its row, or nullptr.
const Label* LabelBefore(const Element& element) {
  const Label* found = nullptr;
  // Only siblings are looked at, so the positions compared have one origin. The element must have
  // a parent.
  for (const Element* child : element.Parent()->Children()) {
    if (child->Kind() != ElementKind::Label || child->Left() >= element.Left() || !SameRow(*child, element)) continue;
    // On equal lefts the child listed first stays. The palette's two row labels both stand at 80,
    // so the order in Stack settles a tie between them.
    if (found == nullptr || child->Left() > found->Left()) found = static_cast<const Label*>(child);
  }
  return found;
}

// The label nearest to the right of `element` in its row, or nullptr.
const Label* LabelAfter(const Element& element) {
  const Label* found = nullptr;
  for (const Element* child : element.Parent()->Children()) {
    if (child->Kind() != ElementKind::Label || child->Left() <= element.Left() || !SameRow(*child, element)) continue;
    if (found == nullptr || child->Left() < found->Left()) found = static_cast<const Label*>(child);
  }
  return found;
}

// Without a label in the row the result is an empty string, not an error.
std::string CaptionBefore(const Element& element) {
  const Label* label = LabelBefore(element);
  return label != nullptr ? Squeezed(label->Caption()) : std::string();
}

// The control of the same kind standing right above `element`, or nullptr.
const Element* ControlAbove(const Element& element) {
  const Element* found = nullptr;
  for (const Element* child : element.Parent()->Children()) {
    // The left edges must match exactly, and the test on the top also rules out the element
    // itself.
    if (child->Kind() != element.Kind() || child->Left() != element.Left() || child->Top() >= element.Top()) continue;
    if (found == nullptr || child->Top() > found->Top()) found = child;
  }
  return found;
}

// The caller must pass the kind that belongs to T, as the cast relies on it alone. The order of
// Elements is kept.
template <typename T>
std::vector<const T*> OfKind(const Form1& form, ElementKind kind) {
  std::vector<const T*> found;
  for (const Element* element : form.Elements())
    if (element->Kind() == kind) found.push_back(static_cast<const T*>(element));
  return found;
}

std::string CheckBoxName(const CheckBox& box, const std::vector<const CheckBox*>& all) {
  const std::string own = CaptionBefore(box);
  // The box counts itself, so only a count above 1 means a shared caption.
  const bool repeated = std::count_if(all.begin(), all.end(), [&](const CheckBox* other) {
                          return CaptionBefore(*other) == own;
                        }) > 1;
  const Element* above = repeated ? ControlAbove(box) : nullptr;
  if (above == nullptr) return own;
  // Check4 reads only 値, so it takes the name of Check3 above it and becomes 時間の値. The recursion
  // ends because each step goes to a box strictly higher up.
  return CheckBoxName(static_cast<const CheckBox&>(*above), all) + "の" + own;
}

std::string ButtonName(const Button& button, const std::vector<const Button*>& all) {
  const bool repeated = std::count_if(all.begin(), all.end(), [&](const Button* other) {
                          return other->Caption() == button.Caption();
                        }) > 1;
  const Element& container = button.Parent()->Self();
  // Both frames hold a button named after the first walker, so these become "自動 Ｐさん" and "手動 Ｐさん".
  // A repeated caption outside a frame stays as it is.
  if (!repeated || container.Kind() != ElementKind::Frame) return button.Caption();
  return static_cast<const Frame&>(container).Caption() + " " + button.Caption();
}

// Most overlay lines are moved to a stub rather than hidden, so their visibility would not tell
// whether they are in use.
bool Shown(const Form1& form, const Line& line) { return !form.Parked(line); }

}  // namespace

std::vector<ReaderName> ReaderNames(const Form1& form) {
  std::vector<ReaderName> names;
  // The check boxes have to be entered before the value boxes and the canvas, whose names are
  // looked up among the rows already made.
  const auto boxes = OfKind<CheckBox>(form, ElementKind::CheckBox);
  const auto buttons = OfKind<Button>(form, ElementKind::Button);
  for (const CheckBox* box : boxes) names.push_back({box, CheckBoxName(*box, boxes), ""});
  for (const Button* button : buttons) names.push_back({button, ButtonName(*button, buttons), ""});
  for (const OptionButton* option : OfKind<OptionButton>(form, ElementKind::OptionButton)) {
    // The row label tells the two pens of one colour apart, as in "赤 太字" and "赤 細字".
    names.push_back({option, option->Caption() + " " + CaptionBefore(*option), ""});
  }
  // Label8 also reaches into the clock's row, but Label2 at 440 is nearer than 536, so the unit is
  // 分.
  const Label* unit = LabelAfter(form.Text1);
  names.push_back({&form.Text1, CaptionBefore(form.Text1), unit != nullptr ? unit->Caption() : ""});
  names.push_back({&form.Combo1, CaptionBefore(form.Combo1), "1ステップの待ち時間（ミリ秒）"});
  // The value boxes show what their toggles turn on, and carry their names.
  const auto nameOf = [&](const Element& element) {
    for (const ReaderName& row : names)
      if (row.element == &element) return row.name;
    return std::string();
  };
  names.push_back({&form.Text2, nameOf(form.Check4), ""});
  names.push_back({&form.Text3, nameOf(form.Check6), ""});
  names.push_back({&form.gamen, nameOf(form.Check5), GraphDescription(form)});
  return names;
}

std::string PaletteName() { return "ペン"; }

std::string GraphDescription(const Form1& form) {
  std::vector<std::string> walkers;
  if (Shown(form, form.Line9) || Shown(form, form.Line11) || Shown(form, form.Line12)) {
    // The names come from the labels on the road, so they follow the problem on screen.
    walkers.push_back(form.Label4[0].Caption());
  }
  if (Shown(form, form.Line10)) walkers.push_back(form.Label5.Caption());
  if (walkers.empty()) return "線なし";
  std::string text;
  // The joining と goes in only from the second walker on, giving "Ｐさんの線とＱさんの線" for two.
  for (const std::string& walker : walkers) text += (text.empty() ? "" : "と") + walker + "の線";
  return text;
}

}  // namespace wg
