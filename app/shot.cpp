// SPDX-License-Identifier: GPL-3.0-or-later
// walkgraph-shot [--problem FILE] [--graph] OUT.png|OUT.pdf [initial|graph]:
// paints the board offscreen in the given state, as Ctrl+S does: a PNG at the
// layout's size, or a PDF page of vectors. Without --problem it shows the
// lesson's own problem; --graph (or "graph") after "グラフ表示".
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "app/program.h"
#include "model/problemfile.h"
#include "platform/qt/board/boardfile.h"
#include "platform/qt/board/boardpicture.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/fonts/japaneseface.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: walkgraph-shot [--problem FILE] [--graph] OUT.png|OUT.pdf [initial|graph]\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  const char* problemFile = nullptr;
  const char* out = nullptr;
  bool graph = false;
  bool stateGiven = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--problem") == 0 && i + 1 < argc && problemFile == nullptr) {
      problemFile = argv[++i];
    } else if (std::strcmp(arg, "--graph") == 0) {
      graph = true;
    } else if (arg[0] == '-' && arg[1] != '\0') {
      return Usage();
    } else if (out == nullptr) {
      out = arg;
    } else if (!stateGiven && (std::strcmp(arg, "initial") == 0 || std::strcmp(arg, "graph") == 0)) {
      stateGiven = true;
      graph = graph || std::strcmp(arg, "graph") == 0;
    } else {
      return Usage();
    }
  }
  if (out == nullptr) return Usage();

  wg::model::Problem problem = wg::model::LakeProblem();
  if (problemFile != nullptr) {
    wg::model::ProblemRead read = wg::model::ReadProblemFile(problemFile);
    if (!read.Read) {
      std::fprintf(stderr, "%s\n", read.Fault.c_str());
      return 2;
    }
    problem = std::move(*read.Read);
  }

  // The same picture whatever display the command is run on.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  wg::qt::InstallFonts();
  wg::qt::WarnWithoutJapaneseFace();

  wg::Program program(std::move(problem));
  // "グラフ表示": every complete graph at once.
  if (graph) program.form.Command7.Click();
  program.window.show();
  QApplication::processEvents();
  const QString target = QString::fromLocal8Bit(out);
  QString reason;
  if (target.endsWith(".pdf", Qt::CaseInsensitive)) {
    reason = wg::qt::SaveBoard(program.view, target);
  } else if (!wg::qt::FormatOfName(target)) {
    reason = "its name ends in none of .png .jpg .jpeg .bmp .pdf";
  } else if (!wg::qt::BoardImage(program.view, 1).save(target)) {
    reason = "cannot write it";
  }
  if (!reason.isEmpty()) {
    std::fprintf(stderr, "walkgraph-shot: %s: %s\n", out, reason.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
