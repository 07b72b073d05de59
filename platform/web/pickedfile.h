// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wg::web {

// A file the page's picker or a drop handed over: its name, its first bytes
// (none where they could not be read) and its whole size.
struct ReadFile {
  std::string Name;
  std::optional<std::string> Head;
  std::uintmax_t Size = 0;
};

// Which of the page's scripts holds the file.
enum class PickedBy { Problems, Predictions };

// The file waiting in that script, taken from it; none where none waits.
std::optional<ReadFile> TakePicked(PickedBy by);

}  // namespace wg::web
