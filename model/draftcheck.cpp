// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/draftcheck.h"

#include <utility>

#include "model/drafttext.h"
#include "model/problemfile.h"

namespace wg::model {

// Judges a draft by composing it as problem-file text and running the file reader over that text,
// then either keeps the parsed problem or traces the reader's fault back to a draft field through
// the positions noted while composing.
DraftCheck CheckDraft(const ProblemDraft& draft) {
  const DraftText text = ComposeDraft(draft);
  ProblemRead read = ParseProblem(text.Text, "");
  DraftCheck check;
  if (read.Read) {
    check.Sound = std::move(read.Read);
    return check;
  }
  check.Fault = std::move(read.Message);
  check.Field = text.FieldAt(read.Line, read.Column, check.Fault);
  return check;
}

std::string SavedDraft(const ProblemDraft& draft) {
  const DraftCheck check = CheckDraft(draft);
  if (!check.Sound) return {};
  return ComposeDraft(draft, &*check.Sound).Text;
}

}  // namespace wg::model
