// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace wg::qt {

// The first of `families` of which fontconfig knows a true file: one whose
// own name table calls it by that family. A file that fontconfig's cache
// calls by a family its name table does not hold (a Debian alternatives link
// retargeted after the cache was written) is left out of the fonts for the
// rest of the program, so that Qt never measures one face and draws another.
// Reads the name table of the files of the families it tries, no other.
// Needs the application object; call it before the first font is used.
// Empty where none of them is installed.
QString ChooseFace(const QStringList& families);

// Whether any installed face can show Japanese text. Needs the application
// object.
bool JapaneseFaceInstalled();

// Without a Japanese face every text of the window is a row of empty boxes:
// says so in one line on stderr, with the packages that bring one, and lets
// the program go on.
void WarnWithoutJapaneseFace();

}  // namespace wg::qt
