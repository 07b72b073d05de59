// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webreadernews.h"

#include <emscripten.h>

#include <algorithm>

namespace wg::web {
namespace {

// clang-format off
EM_JS(void, JsNewsSay, (const char* text), { WG.Say(UTF8ToString(text)); });
EM_JS(void, JsNewsWakeIn, (double ms), { WG.WakeIn(ms); });
// clang-format on

}  // namespace

void WebReaderNews::Tell(const std::string& text, bool kept) {
  if (auto now = pacer.Offer(text, kept, ticks.Now())) JsNewsSay(now->c_str());
  // Armed after each offer, whether or not it was said at once, because news may now be waiting.
  ArmForWaiting();
}

void WebReaderNews::TellDue() {
  if (!pacer.DueAt()) return;
  if (auto news = pacer.TakeDue(ticks.Now())) JsNewsSay(news->c_str());
  ArmForWaiting();
}

void WebReaderNews::ArmForWaiting() {
  const auto at = pacer.DueAt();
  // News due at 500 when it is 520 gives 0, not -20: a late turn wakes at once, and -1 is left to
  // mean that nothing waits.
  JsNewsWakeIn(at ? static_cast<double>(std::max<Tick>(0, *at - ticks.Now())) : -1.0);
}

}  // namespace wg::web
