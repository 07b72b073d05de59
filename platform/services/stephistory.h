// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>
#include <utility>

namespace wg {

// The steps of a drawing that Ctrl+Z takes back and Ctrl+Y brings back, as
// the teacher sees them: a new step drops what could be brought back, and
// only the last MaxSteps (and at most a number of bytes) are kept, the
// oldest going first; the newest always stays, however large. What a step
// holds is the renderer's own business.
template <typename Step>
class StepHistory {
 public:
  static constexpr int MaxSteps = 100;

  explicit StepHistory(std::size_t maxBytes) : maxBytes(maxBytes) {}

  void Push(Step step, std::size_t size) {
    for (const Kept& gone : undone) bytes -= gone.size;
    undone.clear();
    bytes += size;
    done.push_back({std::move(step), size});
    Trim();
  }
  // The step to take back, which becomes the next one to bring back; null
  // when there is none. Valid until the history changes.
  const Step* Undo() { return Move(done, undone); }
  // The step to bring back, which becomes the next one to take back.
  const Step* Redo() { return Move(undone, done); }
  void Clear() {
    done.clear();
    undone.clear();
    bytes = 0;
  }

  int UndoCount() const { return static_cast<int>(done.size()); }
  int RedoCount() const { return static_cast<int>(undone.size()); }
  std::size_t Bytes() const { return bytes; }

 private:
  struct Kept {
    Step step;
    std::size_t size;
  };
  static const Step* Move(std::vector<Kept>& from, std::vector<Kept>& to) {
    if (from.empty()) return nullptr;
    to.push_back(std::move(from.back()));
    from.pop_back();
    return &to.back().step;
  }
  void Trim() {
    while (done.size() > 1 && (static_cast<int>(done.size()) > MaxSteps || bytes > maxBytes)) {
      bytes -= done.front().size;
      done.erase(done.begin());
    }
  }

  std::size_t maxBytes;
  std::vector<Kept> done;
  std::vector<Kept> undone;
  std::size_t bytes = 0;
};

}  // namespace wg
