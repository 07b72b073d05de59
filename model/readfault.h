// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the file readers share to say what is wrong with a file, and where.

#include <string>
#include <string_view>
#include <utility>

#include "model/tomlplusplus.h"

namespace wg::model::reading {

// What is wrong, and where; the first fault found ends the reading.
struct Fault {
  toml::source_position At;
  std::string Message;
};

[[noreturn]] inline void Fail(const toml::source_position& at, std::string message) {
  throw Fault{at, std::move(message)};
}

inline std::string Quoted(std::string_view key) { return "「" + std::string(key) + "」"; }

}  // namespace wg::model::reading
