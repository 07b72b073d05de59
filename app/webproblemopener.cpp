// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/webproblemopener.h"

#include "model/problemlink.h"
#include "platform/services/fragmentkeys.h"
#include "platform/web/problemcalls.h"

namespace wg {

// Sends problems from the address fragment and from files the page has read through Open, which
// shows a sound one or reports its fault.
WebProblemOpener::WebProblemOpener(Form1& form) : form(form) { web::problems::Limit(model::MaxProblemBytes); }

void WebProblemOpener::OpenLink(std::string_view fragment) {
  const auto code = FragmentKeys(fragment).Value("problem");
  if (code) Open(model::ReadProblemLink(*code));
}

void WebProblemOpener::OpenRead() {
  while (auto file = web::problems::Take()) {
    if (!file->Head) {
      web::problems::Fault(file->Name + ": ファイルを読めません");
      continue;
    }
    // Each sound file replaces the problem before it, so with several waiting the last sound one
    // stays on screen.
    Open(model::ReadProblemBytes(*file->Head, file->Size, file->Name));
  }
}

bool WebProblemOpener::Open(const model::ProblemRead& read) {
  if (!read.Read) {
    web::problems::Fault(read.Fault);
    return false;
  }
  form.SetProblem(*read.Read);
  web::problems::Title(form.Caption());
  if (Shown) Shown();
  return true;
}

}  // namespace wg
