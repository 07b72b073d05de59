// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/problem.h"

namespace wg::model {

// A problem read from a file a teacher wrote (TOML; docs/problems.md), or
// the one line that says what is wrong with it: "FILE:LINE:COLUMN: ...", in
// Japanese.
struct ProblemRead {
  ProblemRead(std::optional<Problem> read = std::nullopt, std::string fault = {})
      : Read(std::move(read)), Fault(std::move(fault)) {}

  std::optional<Problem> Read;
  std::string Fault;
  // The fault's place (0 where it has none) and what is wrong, without the
  // file's name: the editor shows it beside its field.
  int Line = 0;
  int Column = 0;
  std::string Message;
};

// Larger files are refused before they are parsed: a lesson's problem is a
// few hundred bytes.
inline constexpr std::size_t MaxProblemBytes = 64 * 1024;

// Reads and checks a problem from its text; `name` starts every message.
ProblemRead ParseProblem(std::string_view text, const std::string& name);

// Reads a file of `size` bytes of which `head` holds the first ones, all of
// them where the file is not too large: the page reads only so much of a
// file it is handed.
ProblemRead ReadProblemBytes(std::string_view head, std::uintmax_t size, const std::string& name);

// Reads the file at `path` (named as given in the messages).
ProblemRead ReadProblemFile(const std::string& path);

}  // namespace wg::model
