// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>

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

  // A key (its DOM key code) presses `button`.
  void BindKey(int key, Button& button) { keys[key] = &button; }

  // Every input queued so far, each action running to its end; stops once
  // the program is ending.
  void HandlePending();

 private:
  WebBoard& board;
  EventPass& events;
  std::map<int, Button*> keys;
};

}  // namespace wg::web
