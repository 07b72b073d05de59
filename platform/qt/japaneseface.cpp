// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/japaneseface.h"

#include <QFontDatabase>
#include <QStringList>
#include <cstdio>

namespace wg::qt {

// Asks Qt's font database for families that cover the Japanese writing system; an empty list is
// the one case that prints, and printing neither throws nor returns anything for the caller to
// handle.
bool JapaneseFaceInstalled() { return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty(); }

void WarnWithoutJapaneseFace() {
  if (JapaneseFaceInstalled()) return;
  std::fprintf(stderr,
               "walkgraph: no Japanese font is installed, so the window's texts show as empty boxes; "
               "install fonts-mona and fonts-ipafont-gothic (apt install fonts-mona fonts-ipafont-gothic).\n");
}

}  // namespace wg::qt
