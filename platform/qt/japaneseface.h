// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wg::qt {

// Whether any installed face can show Japanese text. Needs the application
// object.
bool JapaneseFaceInstalled();

// Without a Japanese face every text of the window is a row of empty boxes:
// says so in one line on stderr, with the packages that bring one, and lets
// the program go on.
void WarnWithoutJapaneseFace();

}  // namespace wg::qt
