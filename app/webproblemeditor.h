// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/draftcheck.h"
#include "model/problem.h"
#include "model/problemdraft.h"
#include "platform/web/pagecalls.h"
#include "stage/form1.h"

namespace wg {

// "問題を作る" in the page: the page shows the form (page/editor.js) and
// reports each edit; the draft, its check by the reader, the saved file and
// the link are the editor's core, as in the window. The lesson is the
// preview: each change shows the problem as it stands as after "グラフ表示",
// or, while a field has a fault, the last sound problem with the fault
// beside its field. Closed without "授業で使う", the board goes back to the
// problem it had.
//
// The editor never touches the board itself: it answers what the board is
// to show, and the caller shows it. So none of its work has to be made ready
// for the page's suspended wait, which a board's click may enter.
class WebProblemEditor {
 public:
  explicit WebProblemEditor(const Form1& form);

  // A problem for the board: as after "グラフ表示" (a preview), or at its
  // initial screen.
  struct BoardChange {
    model::Problem Problem;
    bool Graph = false;
  };
  // One edit the page queued, and what the board is to show after it. Never
  // inlined into its caller, whose every line is made ready to suspend.
  [[gnu::noinline]] std::optional<BoardChange> Handle(const web::page::Input& input);

 private:
  void Open();
  void StartFrom(const model::ProblemDraft& draft, model::DraftField focus = {});
  void Changed();
  // A structural edit: the draft changes, the form is built anew and the
  // focus goes to `focus`.
  void Edit(bool changed, model::DraftField focus);
  bool Refused();
  void Save();
  void Use();
  void Link();
  void Close();
  const Form1& form;
  model::ProblemDraft draft;
  model::DraftCheck check;
  model::DraftField faultField;
  std::optional<BoardChange> change;
  std::optional<model::Problem> shown;
  // The problem on the board when the editor opened.
  std::optional<model::Problem> before;
  bool open = false;
};

}  // namespace wg
