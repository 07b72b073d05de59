// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>

#include "platform/web/pagecalls.h"

namespace wg {
class Button;
class EventPass;
}  // namespace wg

namespace wg::web {

class WebBoard;

// Hands the page's queued input to the elements: clicks, typed texts, the
// pointer on the canvas, and keys bound to buttons.
class WebInput {
 public:
  WebInput(WebBoard& board, EventPass& events) : board(board), events(events) {}

  // A key (its DOM key code) presses `button`, where `when` is given only
  // while it answers true.
  void BindKey(int key, Button& button, std::function<bool()> when = {}) { keys[key] = {&button, std::move(when)}; }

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
    Button* Pressed;
    std::function<bool()> When;
  };
  std::map<int, Binding> keys;
  std::map<int, std::function<void(const page::Input&)>> routes;
  bool pressed = false;
};

}  // namespace wg::web
