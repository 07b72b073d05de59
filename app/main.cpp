// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>

#include "app/program.h"
#include "platform/qt/fonts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("walkgraph");
  // The desktop entry's id (set in packaging/), so that the desktop matches
  // the window with its entry and icon.
  QGuiApplication::setDesktopFileName(WALKGRAPH_DESKTOP_ID);
  QApplication::setWindowIcon(QIcon::fromTheme("walkgraph", QIcon(":/icons/walkgraph-256.png")));
  wg::qt::InstallFonts();

  wg::Program program;
  program.window.FitToScreen();
  program.window.show();
  // A window closed before the loop starts has ended the program already.
  return program.events.Ending() ? 0 : QApplication::exec();
}
