// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>

#include "platform/web/pagecalls.h"
#include "platform/elements/button.h"

namespace wg {
class EventPass;
}  // namespace wg

namespace wg::web {

class WebBoard;
class WebDrawingLayer;

// Hands the page's queued input to the elements: clicks, typed texts, the
// pointer on the canvas, and keys bound to buttons.
class WebInput {
 public:
  WebInput(WebBoard& board, EventPass& events) : board(board), events(events) {}

  // Modifiers of a key, as the page tells them.
  enum Modifier { Ctrl = 1, Shift = 2 };
  // A key (its DOM key code) presses `button`, where `when` is given only
  // while it answers true.
  void BindKey(int key, Button& button, std::function<bool()> when = {}) {
    keys[key * 4] = {[&button] { button.Click(); }, std::move(when)};
  }
  // A key with its modifiers runs `action`.
  void BindKey(int key, int modifiers, std::function<void()> action) { keys[key * 4 + modifiers] = {std::move(action), {}}; }
  // Strokes on the canvas begin at a left press and end at the next
  // release of any button, which lifts the pen.
  void SetLayer(WebDrawingLayer* value) { layer = value; }

  // Input of a kind that no element takes goes to its handler.
  void Route(int kind, std::function<void(const page::Input&)> handler) { routes[kind] = std::move(handler); }

  // Every input queued so far, each action running to its end; stops once
  // the program is ending.
  void HandlePending();

 private:
  // The pointer as the canvas sees it: pressed on it, it follows the
  // pointer wherever it goes until it is let go.
  void Pointer(int kind, float button, bool shift, float x, float y);

  WebBoard& board;
  EventPass& events;
  struct Binding {
    std::function<void()> Action;
    std::function<bool()> When;
  };
  // By key code × 4 + modifiers.
  std::map<int, Binding> keys;
  std::map<int, std::function<void(const page::Input&)>> routes;
  WebDrawingLayer* layer = nullptr;
  bool pressed = false;
};

}  // namespace wg::web
