// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/eventpass.h"
#include "platform/services/newspacer.h"
#include "platform/services/readernews.h"

namespace wg::web {

// Tells a screen reader the window's news in the page's one polite live
// region, at the pace a listener can follow. News that waits for its turn
// has the page wake the program then, also when nothing else would.
class WebReaderNews : public ReaderNews {
 public:
  explicit WebReaderNews(const TickCounter& ticks) : ticks(ticks) {}

  void Tell(const std::string& text, bool kept) override;
  // Tells the news that waits, once its turn has come; after every pass.
  void TellDue();

 private:
  void ArmForWaiting();

  const TickCounter& ticks;
  NewsPacer pacer;
};

}  // namespace wg::web
