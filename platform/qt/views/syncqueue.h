// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

namespace wg::qt {

// Work that views put off until the event loop next runs, so that a model
// changed many times between two passes costs the widgets one update. Asking
// for it costs no event post, no wake-up, no system call: the queue is
// drained whenever Qt's event dispatcher starts a pass (its awake and
// aboutToBlock signals), before anything is painted.
class SyncQueue {
 public:
  // Runs `work` at the start of the next pass. `owner` must cancel what it
  // asked for before it goes away.
  static void Later(const void* owner, std::function<void()> work);
  static void Cancel(const void* owner);
  // Runs everything asked for so far; what that asks for waits for the next.
  static void Drain();

 private:
  struct Entry {
    const void* owner;
    std::function<void()> work;
  };
  static std::vector<Entry>& Pending();
};

}  // namespace wg::qt
