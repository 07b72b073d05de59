// SPDX-License-Identifier: GPL-3.0-or-later
// The fairer start-up floor: an empty window of the layout's size with one
// Japanese label in walkgraph's face, asked for as walkgraph asks for it,
// with the same first-frame probe.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/firstframeprobe.h"
#include "platform/qt/fonts/fonts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  wg::bench::FirstFrameProbe probe;
  wg::qt::InstallFonts();
  QWidget window;
  window.setFixedSize(1024, 687);
  QLabel label(QString::fromUtf8("学校からＡ湖まで"), &window);
  label.setFont(wg::qt::ToQFont({16, false}));
  label.move(20, 20);
  window.show();
  return QApplication::exec();
}
