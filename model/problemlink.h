// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "model/problemfile.h"

namespace wg::model {

// The name that the messages of a problem from a link begin with.
inline constexpr std::string_view LinkName = "リンク";

// Reads the problem a link carries: the file's bytes in base64url, as the
// page's address gives them after "#problem=". The messages are the file's,
// named after the link.
ProblemRead ReadProblemLink(std::string_view code);

// The page's address, any fragment it had dropped, then "#problem=" and the
// file's bytes in base64url: what ReadProblemLink reads back.
std::string ProblemLink(std::string_view page, std::string_view file);

}  // namespace wg::model
