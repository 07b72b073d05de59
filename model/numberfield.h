// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers between the editor's fields and the problem file.
namespace wg::model {

// A field's text as a TOML value the file reader reads as the file would:
// blanks around it dropped, full-width digits, point, slash and minus read
// as their ASCII forms; a plain decimal in TOML's own form ("080" is 80,
// ".5" is 0.5); anything else, a fraction among them, a string for the
// reader to judge. Nothing for a field left empty.
std::optional<std::string> NumberToml(std::string_view field);

// A text that the reader reads back to exactly `value`: whole, a decimal of
// up to three places, a fraction of a denominator up to 1000 ("100/9"), or
// else the shortest decimal that does.
std::string NumberField(double value);

// Whether NumberField gives a whole number or a short decimal for `value`.
bool IsPlainNumber(double value);

}  // namespace wg::model
