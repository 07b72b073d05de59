// SPDX-License-Identifier: GPL-3.0-or-later
// The floor every Qt Widgets program pays: an empty window of the layout's
// size, with the same first-frame probe as walkgraph's.
#include <QApplication>
#include <QWidget>

#include "bench/firstframeprobe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  wg::bench::FirstFrameProbe probe;
  QWidget window;
  window.setFixedSize(1024, 687);
  window.show();
  return QApplication::exec();
}
