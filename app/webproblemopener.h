// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

#include "model/problemfile.h"
#include "stage/form1.h"

namespace wg {

// Opens problems into the page, as the window's opener does into the
// window: from the address's fragment ("#problem=" and the file in
// base64url), and from the files the page has read: picked (Ctrl+O),
// dropped, or one of the unit's problems chosen by its title. A fault is
// shown in its one line; the problem on screen, the run and the drawing
// stay as they were.
class WebProblemOpener {
 public:
  explicit WebProblemOpener(Form1& form);

  // The problem of the fragment's "problem" key; none where it has none.
  void OpenLink(std::string_view fragment);
  // Every file the page has read and not yet handed on.
  void OpenRead();

  // Once a problem is shown: its captions are new.
  std::function<void()> Shown;

 private:
  bool Open(const model::ProblemRead& read);

  Form1& form;
};

}  // namespace wg
