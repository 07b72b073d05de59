// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

namespace wg::test {

// Input for the real event loop, given as stages: each stage acts once, at
// the first look at which its condition holds, then the next stage waits for
// its own. It looks every millisecond from a fresh timer, armed before the
// stage acts, so the looks go on inside the waits of a run that a stage starts.
// Timers die with the script, so nothing of it outlives the test that made it.
class StagedScript : public QObject {
 public:
  struct Stage {
    std::function<bool()> When;
    std::function<void()> Act;
  };

  explicit StagedScript(std::vector<Stage> stages) : stages(std::move(stages)) {}

  // Starts looking once the event loop runs.
  void Start() { QTimer::singleShot(0, this, [this] { Look(); }); }
  bool Done() const { return next == stages.size(); }
  std::size_t StagesDone() const { return next; }

 private:
  void Look() {
    if (Done()) return;
    QTimer::singleShot(1, Qt::PreciseTimer, this, [this] { Look(); });
    if (!stages[next].When()) return;
    Stage& stage = stages[next++];
    stage.Act();
  }

  std::vector<Stage> stages;
  std::size_t next = 0;
};

}  // namespace wg::test
