// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/elements/element.h"

namespace wg::test {

// Counts, once armed, the changes of elements that every step of a run sets
// (the clock, the markers), and passes each change on to the view that shows
// the element, so that the window goes on repainting as before.
class StepSpy : public ElementObserver {
 public:
  StepSpy(std::initializer_list<Element*> watched) {
    for (Element* e : watched) {
      chain.emplace_back(e, e->Observer());
      e->SetObserver(this);
    }
  }
  ~StepSpy() override {
    for (auto& [e, next] : chain) e->SetObserver(next);
  }
  StepSpy(const StepSpy&) = delete;
  StepSpy& operator=(const StepSpy&) = delete;

  void ElementChanged(Element& element) override {
    if (armed) ++changes;
    for (auto& [e, next] : chain)
      if (e == &element && next != nullptr) next->ElementChanged(element);
  }

  void Arm() { armed = true; }
  int Changes() const { return changes; }

 private:
  std::vector<std::pair<Element*, ElementObserver*>> chain;
  bool armed = false;
  int changes = 0;
};

}  // namespace wg::test
