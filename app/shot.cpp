// SPDX-License-Identifier: GPL-3.0-or-later
// walkgraph-shot OUT.png|OUT.pdf [initial|graph]: paints the board offscreen
// in the given state, as Ctrl+S does: a PNG at the layout's size, or a PDF
// page of vectors.
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstring>

#include "app/program.h"
#include "platform/qt/boardfile.h"
#include "platform/qt/boardpicture.h"
#include "platform/qt/fonts.h"
#include "platform/qt/japaneseface.h"

int main(int argc, char* argv[]) {
  const char* state = argc > 2 ? argv[2] : "initial";
  if (argc < 2 || argc > 3 || (std::strcmp(state, "initial") != 0 && std::strcmp(state, "graph") != 0)) {
    std::fprintf(stderr, "usage: walkgraph-shot OUT.png|OUT.pdf [initial|graph]\n");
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
  const QString out = QString::fromLocal8Bit(argv[1]);
  QString reason;
  if (out.endsWith(".pdf", Qt::CaseInsensitive)) {
    reason = wg::qt::SaveBoard(program.view, out);
  } else if (!wg::qt::FormatOfName(out)) {
    reason = "its name ends in none of .png .jpg .jpeg .bmp .pdf";
  } else if (!wg::qt::BoardImage(program.view, 1).save(out)) {
    reason = "cannot write it";
  }
  if (!reason.isEmpty()) {
    std::fprintf(stderr, "walkgraph-shot: %s: %s\n", argv[1], reason.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
