// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The page's functions for problems (page/problems.js) as the program calls
// them.
namespace wg::web::problems {

// The page's address after "#".
std::string Fragment();
// How much of a file the page hands on: a larger one is known by its size.
void Limit(std::size_t bytes);

// A file the page has read (picked, dropped or chosen among the unit's):
// its name, its first bytes and its size. No bytes where it could not be read.
struct ReadFile {
  std::string Name;
  std::optional<std::string> Head;
  std::uintmax_t Size = 0;
};
// The oldest file read and not yet taken.
std::optional<ReadFile> Take();

// Shows a problem's fault, its one line.
void Fault(const std::string& line);
// The page's title, after the problem's.
void Title(const std::string& title);

}  // namespace wg::web::problems
