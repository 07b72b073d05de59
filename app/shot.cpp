// SPDX-License-Identifier: GPL-3.0-or-later
// walkgraph-shot OUT.png [initial|graph]: renders the window offscreen in the
// given state, at the layout's size, and writes it as a PNG.
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstring>

#include "app/program.h"
#include "platform/qt/fonts.h"
#include "platform/qt/japaneseface.h"

int main(int argc, char* argv[]) {
  const char* state = argc > 2 ? argv[2] : "initial";
  if (argc < 2 || argc > 3 || (std::strcmp(state, "initial") != 0 && std::strcmp(state, "graph") != 0)) {
    std::fprintf(stderr, "usage: walkgraph-shot OUT.png [initial|graph]\n");
    return 2;
  }
  // The same picture whatever display the command is run on.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  wg::qt::InstallFonts();
  wg::qt::WarnWithoutJapaneseFace();

  wg::Program program;
  // "グラフ表示": both complete graphs at once.
  if (std::strcmp(state, "graph") == 0) program.form.Command7.Click();
  program.window.show();
  QApplication::processEvents();
  if (!program.view.grab().toImage().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "walkgraph-shot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
