// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/scriptedevents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wg::test {

// Runs scripted actions against a virtual clock. The scripting calls queue items; a pass counts
// itself, runs the watchers, moves the clock if nothing is due, then runs what is due. The stack
// in kinds holds one entry for each pass in progress, so conditions can ask how deep they are and
// what kind of wait they are in. Once ending is set, later passes only count themselves.
struct ScriptedEvents::Item {
  enum class Kind { AtPass, AtTick, When, Whenever } kind;
  int pass = 0;
  Tick tick = 0;
  Condition condition;
  Action action;
  bool done = false;
};

ScriptedEvents::ScriptedEvents() = default;
ScriptedEvents::~ScriptedEvents() = default;

void ScriptedEvents::Advance(Tick ms) { clock += std::max<Tick>(ms, 0); }

void ScriptedEvents::AtPass(int pass, Action action) {
  items.push_back(std::make_shared<Item>(Item{Item::Kind::AtPass, pass, 0, {}, std::move(action)}));
}

void ScriptedEvents::AtTick(Tick tick, Action action) {
  items.push_back(std::make_shared<Item>(Item{Item::Kind::AtTick, 0, tick, {}, std::move(action)}));
}

void ScriptedEvents::When(Condition condition, Action action) {
  items.push_back(
      std::make_shared<Item>(Item{Item::Kind::When, 0, 0, std::move(condition), std::move(action)}));
}

void ScriptedEvents::Whenever(Condition condition, Action action) {
  items.push_back(
      std::make_shared<Item>(Item{Item::Kind::Whenever, 0, 0, std::move(condition), std::move(action)}));
}

void ScriptedEvents::Watch(Action watcher) { watchers.push_back(std::move(watcher)); }

bool ScriptedEvents::Due(const Item& item) const {
  if (item.done) return false;
  switch (item.kind) {
    case Item::Kind::AtPass:
      // Nested passes raise the count too, so an item whose number has gone by before its turn
      // never runs.
      return item.pass == passes;
    case Item::Kind::AtTick:
      return item.tick <= clock;
    case Item::Kind::When:
    case Item::Kind::Whenever:
      // AnyDue and RunDue both come here, so a condition may be called several times in one pass
      // and should only look.
      return item.condition();
  }
  return false;
}

bool ScriptedEvents::AnyDue() const {
  return std::any_of(items.begin(), items.end(), [this](const auto& item) { return Due(*item); });
}

bool ScriptedEvents::EarliestTick(Tick& tick) const {
  bool found = false;
  for (const auto& item : items) {
    if (item->done || item->kind != Item::Kind::AtTick) continue;
    // The caller's tick is left untouched when no AtTick item is pending.
    if (!found || item->tick < tick) tick = item->tick;
    found = true;
  }
  return found;
}

// Runs what is due now. The list may grow while an action runs (an action may
// script more), and a nested pass may run later items first; both are fine
// because an item is marked before it runs and the list is walked by index.
void ScriptedEvents::RunDue() {
  for (std::size_t k = 0; k < items.size() && !ending; ++k) {
    // The copied pointer keeps the item in place while its action scripts more and the vector
    // reallocates.
    std::shared_ptr<Item> item = items[k];
    if (!Due(*item)) continue;
    // A nested pass walks the list from the start, so an unmarked item would run again inside its
    // own action.
    if (item->kind != Item::Kind::Whenever) item->done = true;
    item->action();
  }
}

void ScriptedEvents::Enter(bool untilInput) {
  ++passes;
  if (untilInput) ++passesUntilInput;
  if (passes > passLimit && !ending) {
    ADD_FAILURE() << "more than " << passLimit << " event passes: a wait that never ends?";
    ending = true;
  }
}

void ScriptedEvents::Pass(Tick deadline) {
  Enter(false);
  if (ending) return;
  kinds.push_back(false);
  for (const Action& watcher : watchers) watcher();
  if (!AnyDue()) {
    Tick wake = deadline;
    Tick tick = 0;
    if (EarliestTick(tick)) wake = std::min(wake, tick);
    // At clock 1000 with deadline 1500 and an item at 1200, this gives 1200; a deadline of 900
    // leaves 1000.
    clock = std::max(clock, wake);
  }
  RunDue();
  kinds.pop_back();
}

void ScriptedEvents::PassUntilInput() {
  Enter(true);
  if (ending) return;
  kinds.push_back(true);
  for (const Action& watcher : watchers) watcher();
  if (!AnyDue()) {
    Tick tick = 0;
    if (EarliestTick(tick)) clock = std::max(clock, tick);
  }
  // Moving to a pending tick makes its item due, so this holds only when no AtTick item is left.
  if (!AnyDue()) {
    ++hangs;
    if (!hangIsExpected) {
      ADD_FAILURE() << "PassUntilInput at pass " << passes
                    << " with no input scripted: the program would wait for ever";
    }
    // RunDue now runs nothing, but falling through still pops this pass from kinds.
    ending = true;
  }
  RunDue();
  kinds.pop_back();
}

}  // namespace wg::test
