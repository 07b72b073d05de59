// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/newspacer.h"

#include <utility>

namespace wg {

std::optional<std::string> NewsPacer::Offer(std::string text, bool kept, Tick now) {
  if (!last || now - *last >= Gap) {
    // Whatever still waits is older than this.
    waiting.reset();
    last = now;
    return text;
  }
  // Kept news that waits matters more than news that may be dropped.
  if (kept) waiting = std::move(text);
  return std::nullopt;
}

std::optional<Tick> NewsPacer::DueAt() const {
  if (!waiting) return std::nullopt;
  return *last + Gap;
}

std::optional<std::string> NewsPacer::TakeDue(Tick now) {
  if (!waiting || now < *last + Gap) return std::nullopt;
  last = now;
  return std::exchange(waiting, std::nullopt);
}

}  // namespace wg
