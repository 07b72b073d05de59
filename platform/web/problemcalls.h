// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/web/pickedfile.h"

// The page's functions for problems (page/problems.js) as the program calls
// them.
namespace wg::web::problems {

// The page's address after "#".
std::string Fragment();
// How much of a file the page hands on: a larger one is known by its size.
void Limit(std::size_t bytes);

// The oldest file the page has read (picked, dropped or chosen among the
// unit's) and not yet taken.
std::optional<ReadFile> Take();

// Shows a problem's fault, its one line.
void Fault(const std::string& line);
// The page's title, after the problem's.
void Title(const std::string& title);

}  // namespace wg::web::problems
