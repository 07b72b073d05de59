// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webinput.h"

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/eventpass.h"
#include "platform/optionbutton.h"
#include "platform/textbox.h"
#include "platform/web/pagecalls.h"
#include "platform/web/webboard.h"

namespace wg::web {
namespace {

MouseButton ButtonOf(float code) {
  if (code == 1) return MouseButton::Right;
  if (code == 2) return MouseButton::Middle;
  return MouseButton::Left;
}

void Click(Element& e) {
  switch (e.Kind()) {
    case ElementKind::Button:
      static_cast<Button&>(e).Click();
      break;
    case ElementKind::CheckBox:
      static_cast<CheckBox&>(e).Click();
      break;
    case ElementKind::OptionButton:
      static_cast<OptionButton&>(e).Select();
      break;
    default:
      break;
  }
}

void Type(Element& e, const std::string& text) {
  if (e.Kind() == ElementKind::TextBox) static_cast<TextBox&>(e).SetText(text);
  if (e.Kind() == ElementKind::ComboBox) static_cast<ComboBox&>(e).SetText(text);
}

}  // namespace

void WebInput::HandlePending() {
  while (!events.Ending()) {
    const page::Input input = page::Take();
    if (input.Kind == page::None) return;
    if (input.Kind == page::Resize) {
      board.Invalidate();
      continue;
    }
    if (input.Kind == page::Key) {
      const auto at = keys.find(static_cast<int>(input.A));
      if (at != keys.end()) at->second->Click();
      continue;
    }
    Element* e = board.ElementOf(input.Element);
    if (e == nullptr) continue;
    switch (input.Kind) {
      case page::Click:
        Click(*e);
        break;
      case page::TextChange:
        Type(*e, input.Text);
        break;
      case page::Down:
      case page::Move:
      case page::Up: {
        if (e->Kind() != ElementKind::Canvas) break;
        auto& canvas = static_cast<Canvas&>(*e);
        const MouseButton button = ButtonOf(input.A);
        const bool shift = input.B != 0;
        if (input.Kind == page::Down) canvas.MouseDown(button, shift, input.C, input.D);
        if (input.Kind == page::Move) canvas.MouseMove(button, shift, input.C, input.D);
        if (input.Kind == page::Up) canvas.MouseUp(button, shift, input.C, input.D);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace wg::web
