// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/pickedfile.h"

// The page's functions for the mode "予想" (page/predict.js) as the program
// calls them.
namespace wg::web::predict {

// What the mode's controls show: on or off, the chooser of each walker by
// his name, which one is chosen.
void State(bool on, const std::vector<std::string>& walkers, int chosen);
// The check's lines beside the canvas's box (in layout pixels); none puts
// them away.
void Lines(const std::vector<std::string>& lines, float x, float y, float w, float h);
// Hands a file to the browser to download under `name`.
void Download(const std::string& name, const std::string& text);
// How much of a file the page hands on: a larger one is known by its size.
void Limit(std::size_t bytes);
// The oldest prediction file read (picked or dropped) and not yet taken.
std::optional<ReadFile> Take();
// A file that cannot be opened, in its one line.
void Fault(const std::string& line);

}  // namespace wg::web::predict
