// SPDX-License-Identifier: GPL-3.0-or-later
// walkgraph as app/main.cpp starts it, with the first-frame probe: prints
// when its first frame is painted and quits.
#include <QApplication>

#include "app/commandline.h"
#include "app/displaycheck.h"
#include "app/program.h"
#include "bench/firstframeprobe.h"
#include "platform/qt/window/iconafterfirstframe.h"
#include "platform/qt/fonts/fonts.h"
#include "platform/qt/fonts/japaneseface.h"

int main(int argc, char* argv[]) {
  const wg::CommandLine command(argc, argv);
  if (!command.Starts()) return command.Finish();
  wg::DisplayCheck display(command.QtValue("platform"), command.QtValue("display"));
  QApplication app(argc, argv);
  // The icon comes after the first frame: the probe, watching from after
  // it, sees the first paint before it and tells the frame first.
  const wg::qt::IconAfterFirstFrame icon(":/icons/walkgraph-256.png");
  wg::bench::FirstFrameProbe probe;
  display.Passed();
  QApplication::setApplicationName("walkgraph");
  QGuiApplication::setDesktopFileName("walkgraph");
  wg::qt::InstallFonts();
  wg::qt::WarnWithoutJapaneseFace();

  wg::Program program(wg::model::LakeProblem(), wg::Program::Opening::FittedToScreen);
  command.Show(program.window);
  return program.events.Ending() ? 0 : QApplication::exec();
}
