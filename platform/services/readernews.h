// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace wg {

// What the window tells a screen reader of its own accord, beside the
// controls a reader walks: the clock as a run goes on. Telling draws nothing.
class ReaderNews {
 public:
  virtual ~ReaderNews() = default;
  // `kept` news (a manual stop, a run's end) is told even when it comes too
  // soon after the last, as soon as its turn comes; other news is told only
  // when its turn has come.
  virtual void Tell(const std::string& text, bool kept) = 0;
};

}  // namespace wg
