// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <optional>
#include <utility>

#include "app/argumentvector.h"
#include "app/commandline.h"
#include "app/displaycheck.h"
#include "app/program.h"
#include "model/problemfile.h"
#include "platform/qt/window/iconafterfirstframe.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/fonts/japaneseface.h"
#include "platform/qt/window/qttranslation.h"

int main(int argc, char* argv[]) {
  const wg::CommandLine command(argc, argv);
  if (!command.Starts()) return command.Finish();
  // A problem file is read before anything else: a fault is one line on the
  // standard error and status 2, with or without a display.
  std::optional<wg::model::Problem> problem = wg::model::LakeProblem();
  if (!command.ProblemFile().isEmpty()) {
    wg::model::ProblemRead read = wg::model::ReadProblemFile(command.ProblemFile().toLocal8Bit().toStdString());
    if (!read.Read) {
      std::fprintf(stderr, "%s\n", read.Fault.c_str());
      return 2;
    }
    problem = std::move(read.Read);
  }
  wg::DisplayCheck display(command.QtValue("platform"), command.QtValue("display"));
  wg::ArgumentVector qtArguments(command.QtArguments());
  QApplication app(qtArguments.Count(), qtArguments.Values());
  display.Passed();
  QApplication::setApplicationName("walkgraph");
  // Qt's own dialogs (save, print, messages) in the desktop's language.
  wg::qt::InstallQtTranslation(app);
  // The desktop entry's id (set in packaging/), so that the desktop matches
  // the window with its entry and icon.
  QGuiApplication::setDesktopFileName(WALKGRAPH_DESKTOP_ID);
  // The compiled-in icon, without a theme lookup, which costs start-up time;
  // the desktop finds the installed icon through the desktop entry.
  const wg::qt::IconAfterFirstFrame icon(":/icons/walkgraph-256.png");
  wg::qt::InstallFonts();
  wg::qt::WarnWithoutJapaneseFace();

  wg::Program program(std::move(*problem), wg::Program::Opening::FittedToScreen);
  if (!command.ProblemFile().isEmpty()) program.opener.Watch(command.ProblemFile());
  command.Show(program.window);
  // A window closed before the loop starts has ended the program already.
  return program.events.Ending() ? 0 : QApplication::exec();
}
