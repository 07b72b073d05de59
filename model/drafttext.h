// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/problem.h"
#include "model/problemdraft.h"

namespace wg::model {

// A draft written as a problem file, laid out as the shipped ones are: one
// key a line, a walker's legs one a line, a comment beside each number; and
// where each field stands in it, so that a fault the reader finds at a line
// and column is told beside its field.
struct DraftText {
  std::string Text;

  // A field's key and value: its line and its columns, the last one past.
  struct Span {
    int Line = 0;
    int From = 0;
    int To = 0;
    DraftField Field;
  };
  std::vector<Span> Spans;
  // A key left out because its field is empty: the reader misses it at the
  // line of its table.
  struct Absent {
    int Line = 0;
    std::string Key;
    DraftField Field;
  };
  std::vector<Absent> Absents;

  // The field of a fault the reader found at `line` and `column` and told in
  // `message`: the key it misses, else the field standing there, else any
  // field on that line.
  DraftField FieldAt(int line, int column, std::string_view message) const;
};

// The draft as a file. With the problem it reads as, the file begins with
// the title and when each walker sets out and arrives, as the shipped files
// are worked at their top.
DraftText ComposeDraft(const ProblemDraft& draft, const Problem* sound = nullptr);

}  // namespace wg::model
