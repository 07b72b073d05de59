// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "platform/services/eventpass.h"

namespace wg {

// Keeps a listener from being flooded: at most one piece of news a second.
// News that may wait waits for its turn, the latest taking the place of any
// that waits; other news that comes too soon is dropped.
class NewsPacer {
 public:
  static constexpr Tick Gap = 1000;

  // The text to tell now, if any.
  std::optional<std::string> Offer(std::string text, bool kept, Tick now);
  // When the news that waits may be told.
  std::optional<Tick> DueAt() const;
  // The news that waits, once its turn has come.
  std::optional<std::string> TakeDue(Tick now);

 private:
  std::optional<Tick> last;
  std::optional<std::string> waiting;
};

}  // namespace wg
