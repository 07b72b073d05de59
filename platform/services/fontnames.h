// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wg {

// The family names that a font's own `name` table gives (name IDs 1 and 16,
// every platform and language), in UTF-8. A table that is cut short or
// points outside itself gives what can be read of it, never more.
std::vector<std::string> FamilyNames(std::string_view nameTable);

// The `name` table of face `index` of a font file (a TrueType or OpenType
// file, or a collection of them), read by itself: the header, the table
// directory and that one table. Empty where the file cannot be read or has
// no such table.
std::string NameTableOf(const std::string& path, int index);

// Whether `names` hold `family`, without regard to ASCII case (as
// fontconfig compares families).
bool NamesFamily(const std::vector<std::string>& names, std::string_view family);

}  // namespace wg
