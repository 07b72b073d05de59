// SPDX-License-Identifier: GPL-3.0-or-later
// walkgraph exactly as app/main.cpp starts it, with the first-frame probe:
// prints when its first frame is painted and quits.
#include <QApplication>

#include "app/program.h"
#include "bench/firstframeprobe.h"
#include "platform/qt/deferredicon.h"
#include "platform/qt/fonts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  wg::bench::FirstFrameProbe probe;
  QApplication::setApplicationName("walkgraph");
  QGuiApplication::setDesktopFileName("walkgraph");
  QApplication::setWindowIcon(wg::qt::DeferredIcon::Of(":/icons/walkgraph-256.png"));
  wg::qt::InstallFonts();

  wg::Program program;
  program.window.show();
  return program.events.Ending() ? 0 : QApplication::exec();
}
