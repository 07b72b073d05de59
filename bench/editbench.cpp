// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>
#include <cstdio>
#include <vector>

#include "app/program.h"
#include "bench/median.h"
#include "bench/paintcounter.h"
#include "bench/parts.h"
#include "platform/qt/fonts/fonts.h"

namespace wg::bench {
namespace {

constexpr int Repeats = 31;

// Milliseconds from `act` until the board's window has painted what it
// changed: the loop blocks for events rather than passing over them, so that
// a repaint that comes later than the next pass is waited for; a second is
// the most it waits.
double UntilPainted(PaintCounter& counter, const char* what, const std::function<void()>& act) {
  QApplication::processEvents();
  const int before = counter.Count();
  QElapsedTimer timer;
  timer.start();
  act();
  QEventLoop loop;
  // Wakes the loop at the limit if nothing else does.
  QTimer limit;
  limit.start(1000);
  while (counter.Count() == before && timer.elapsed() < 1000) loop.processEvents(QEventLoop::WaitForMoreEvents);
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  if (counter.Count() == before) {
    std::fprintf(stderr, "walkgraph-bench: the board was not repainted (%s)\n", what);
    std::exit(1);
  }
  return ms;
}

}  // namespace

int EditPart(int argc, char* argv[]) {
  QApplication app(argc, argv);
  qt::InstallFonts();
  Program program;
  program.window.show();
  program.Editor().Open();
  for (int i = 0; i < 20 && !program.window.windowHandle()->isExposed(); ++i) QApplication::processEvents();
  PaintCounter counter(&program.window);
  auto* title = qobject_cast<QLineEdit*>(program.Editor().Fields().FieldWidget({model::DraftField::Title}));
  title->setFocus();
  title->end(false);
  std::vector<double> edits;
  std::vector<double> clicks;
  for (int i = 0; i < Repeats; ++i) {
    // A keystroke in the title, typed and taken back in turn: each one a
    // sound problem shown anew, the reset and the whole graph with it.
    edits.push_back(UntilPainted(counter, "a keystroke", [title, i] {
      QKeyEvent key(QEvent::KeyPress, i % 2 == 0 ? Qt::Key_2 : Qt::Key_Backspace, Qt::NoModifier,
                    i % 2 == 0 ? QStringLiteral("２") : QString());
      QApplication::sendEvent(title, &key);
    }));
    // The same picture from the button itself: "初期画面", then "グラフ表示".
    UntilPainted(counter, "初期画面", [&program] { program.form.Command3.Click(); });
    clicks.push_back(UntilPainted(counter, "グラフ表示", [&program] { program.form.Command7.Click(); }));
  }
  std::printf("edit %.6f\nclick %.6f\n", Median(edits), Median(clicks));
  return 0;
}

}  // namespace wg::bench
