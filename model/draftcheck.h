// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "model/problem.h"
#include "model/problemdraft.h"

namespace wg::model {

// A draft judged by the file reader itself, so that a field and a file say
// the same: the problem it reads as, or the reader's first fault, without
// file and line, and the field it stands at.
struct DraftCheck {
  std::optional<Problem> Sound;
  std::string Fault;
  DraftField Field;
};

DraftCheck CheckDraft(const ProblemDraft& draft);

// The file of a sound draft, tidy and commented; empty for a faulty one.
std::string SavedDraft(const ProblemDraft& draft);

}  // namespace wg::model
