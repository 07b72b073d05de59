// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webinput.h"

#include "platform/elements/button.h"
#include "platform/elements/canvas.h"
#include "platform/elements/checkbox.h"
#include "platform/elements/combobox.h"
#include "platform/services/eventpass.h"
#include "platform/services/layoutfit.h"
#include "platform/elements/optionbutton.h"
#include "platform/elements/textbox.h"
#include "platform/web/pagecalls.h"
#include "platform/web/webboard.h"
#include "platform/web/webdrawinglayer.h"

namespace wg::web {
namespace {

// Takes the page's queued input one at a time and acts on it. HandlePending deals with resizes,
// pictures and keys itself, then tries the handlers in routes, and passes the rest to the element
// of the input's number through Click, Type or Pointer. Pointer turns viewport positions into
// canvas positions and opens and closes strokes on the drawing layer, with the pressed flag
// linking a press to the moves and the release that follow.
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

void WebInput::Pointer(int kind, float code, bool shift, float viewportX, float viewportY) {
  Element* e = nullptr;
  for (Element* candidate : board.Elements()) {
    // With several visible canvases the last in the board's order gets the pointer.
    if (candidate->Kind() == ElementKind::Canvas && candidate->Visible()) e = candidate;
  }
  if (e == nullptr) return;
  auto& canvas = static_cast<Canvas&>(*e);
  const PixelBox client = WebBoard::CanvasClient(canvas);
  const LayoutFit& fit = board.Fit();
  // The fit gives layout pixels, from which the client's corner is taken: layout x 130 with the
  // client at 100 is canvas x 30.
  const auto x = static_cast<float>(fit.LayoutX(viewportX) - client.Left);
  const auto y = static_cast<float>(fit.LayoutY(viewportY) - client.Top);
  const bool inside = x >= 0 && y >= 0 && x < client.Width && y < client.Height;
  const MouseButton button = ButtonOf(code);
  if (kind == page::Down) {
    if (!inside) return;
    pressed = true;
    // Opened before MouseDown and closed after MouseUp, so that lines the canvas's handlers draw
    // in either call belong to the stroke.
    if (layer != nullptr && button == MouseButton::Left) layer->BeginStroke();
    canvas.MouseDown(button, shift, x, y);
  } else if (kind == page::Move) {
    // A press that began inside keeps moves coming outside too, where x and y may be negative or
    // beyond the client's size.
    if (inside || pressed) canvas.MouseMove(button, shift, x, y);
  } else if (pressed) {
    pressed = false;
    canvas.MouseUp(button, shift, x, y);
    if (layer != nullptr) layer->EndStroke();
  }
}

void WebInput::HandlePending() {
  // Asked again before each input, since the action just run may have ended the program.
  while (!events.Ending()) {
    const page::Input input = page::Take();
    if (input.Kind == page::None) return;
    if (input.Kind == page::Resize) {
      board.FitViewport();
      continue;
    }
    if (input.Kind == page::Picture) {
      board.PaintPicture(input.A);
      continue;
    }
    if (input.Kind == page::Key) {
      // Key 65 with Ctrl and Shift is looked up as 65 * 4 + 3 = 263; modifiers must stay below 4
      // or they would run into the next key's numbers.
      const auto at = keys.find(static_cast<int>(input.A) * 4 + static_cast<int>(input.B));
      if (at != keys.end() && (!at->second.When || at->second.When())) at->second.Action();
      continue;
    }
    // Looked up before the element, so a routed kind never reaches the switch below.
    if (const auto route = routes.find(input.Kind); route != routes.end()) {
      route->second(input);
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
      case page::Up:
        Pointer(input.Kind, input.A, input.B != 0, input.C, input.D);
        break;
      default:
        break;
    }
  }
}

}  // namespace wg::web
