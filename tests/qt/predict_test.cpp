// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QBackingStore>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "model/predictionfile.h"
#include "platform/qt/board/boardpicture.h"
#include "platform/qt/views/canvasview.h"
#include "tests/qt/startedprogram.h"

namespace wg::test {
namespace {

// What the window's backing store holds: the pixels the partial repaints
// left, not a fresh rendering as QWidget::grab would make.
QImage OnScreen(QWidget& window) {
  const auto* image = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
  if (image == nullptr) return {};
  return image->copy(QRect(QPoint(0, 0), window.size() * window.devicePixelRatioF()))
      .convertToFormat(QImage::Format_RGB32);
}

class PredictWindow : public StartedProgram {
 protected:
  qt::CanvasClient& Canvas() { return *static_cast<qt::CanvasView*>(p.view.WidgetOf(p.form.gamen))->Client(); }

  // A stroke of the left button through canvas points, as the mouse gives it.
  void Stroke(const std::vector<QPointF>& points) {
    const qreal scale = p.view.Scale();
    const auto at = [scale](QPointF point) { return (point * scale).toPoint(); };
    QTest::mousePress(&Canvas(), Qt::LeftButton, {}, at(points.front()));
    for (std::size_t k = 1; k < points.size(); ++k) {
      // In steps of a few pixels, as a hand moves.
      const QPointF from = points[k - 1];
      const QPointF to = points[k];
      for (int s = 1; s <= 10; ++s) QTest::mouseMove(&Canvas(), at(from + (to - from) * s / 10.0));
    }
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, at(points.back()));
    QApplication::processEvents();
  }

  // Opens the menu with the right button on the heading and clicks an item.
  void Choose(const QString& item) {
    const Label& heading = p.form.Label6;
    const QPointF centre((heading.Left() + heading.Width() / 2) * p.view.Scale(),
                         (heading.Top() + heading.Height() / 2) * p.view.Scale());
    QTest::mouseClick(p.window.windowHandle(), Qt::RightButton, {}, p.view.mapTo(&p.window, centre.toPoint()));
    QMenu& menu = p.predictionMenu.Menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu)) << "the heading's menu";
    QAction* found = nullptr;
    for (QAction* action : menu.actions())
      if (action->text() == item) found = action;
    ASSERT_NE(found, nullptr) << item.toStdString();
    ASSERT_TRUE(found->isEnabled()) << item.toStdString();
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(found).center());
    // Its action runs from the event loop.
    QApplication::processEvents();
    QApplication::processEvents();
  }
};

TEST_F(PredictWindow, APupilDrawsChecksAndWalksThePrediction) {
  // The teacher's stroke before the mode, to take back after it.
  Stroke({{100, 300}, {200, 300}});
  const int teacherSteps = Canvas().Surface().History().UndoCount();
  ASSERT_EQ(teacherSteps, 1);

  Choose(QStringLiteral("予想"));
  ASSERT_TRUE(p.prediction.On());
  EXPECT_FALSE(p.view.WidgetOf(p.form.Command7)->isEnabled());
  // P: 80 m a minute to 30 minutes, a rest to 37.5, on to the lake at 50.
  Stroke({{70, 504}, {370, 204}, {445, 204}, {570, 104}});
  Choose(QStringLiteral("Ｑさんの予想"));
  EXPECT_EQ(p.prediction.Walker(), 1);
  Stroke({{70, 504}, {570, 104}});
  EXPECT_EQ(Canvas().Surface().History().UndoCount(), teacherSteps) << "the pen's steps";
  ASSERT_EQ(p.form.gamen.Traces().size(), 2u);
  EXPECT_NEAR(*p.prediction.PredictionOf(0).At(300), 2400, 8);
  EXPECT_NEAR(*p.prediction.PredictionOf(1).At(250), 1600, 8);

  // F7 leaves the mode and comes back to the same predictions.
  Press(Qt::Key_F7);
  EXPECT_FALSE(p.prediction.On());
  EXPECT_TRUE(p.form.gamen.Traces().empty());
  Press(Qt::Key_F7);
  EXPECT_TRUE(p.prediction.On());
  EXPECT_EQ(p.form.gamen.Traces().size(), 2u);

  // Shift+F7 opens the menu for the keyboard.
  Press(Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_TRUE(p.predictionMenu.Menu().isVisible());
  p.predictionMenu.Menu().hide();
  Choose(QStringLiteral("答え合わせ"));
  EXPECT_FALSE(p.form.Parked(p.form.Line9));
  const PredictionPanel& panel = p.predictionMenu.Panel();
  EXPECT_TRUE(panel.isVisible());
  const QStringList lines = panel.text().split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Ｐさん: 平均のずれ "))) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" m（予想した時間 100 %）"))) << lines[0].toStdString();
  EXPECT_EQ(lines[2], QStringLiteral("出会う: 予想 37.5 分 2400 m / 答え 37.5 分 2400 m"));
  EXPECT_EQ(lines[3], QStringLiteral("Ｐさんの休み: 予想 30.0 分〜37.5 分 2400 m / 答え 30.0 分〜37.5 分 2400 m"));
  QTest::qWait(1100);
  EXPECT_EQ(p.notice.Text(), panel.text());

  p.form.Combo1.SetText("0");
  Choose(QStringLiteral("予想で歩く"));
  EXPECT_EQ(p.form.Text1.Text(), " 50.0");
  EXPECT_TRUE(p.form.Shape4[0].Visible());
  EXPECT_FLOAT_EQ(p.form.Shape4[1].Top(), 200);

  // The teacher's stroke is still the one step to take back.
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Canvas().Surface().History().UndoCount(), 0);
  EXPECT_EQ(p.form.gamen.Traces().size(), 2u);
}

// The check's four lines stand whole in their panel, in a face whose lines
// stand further apart than the layout's (run with Noto and Droid too), in
// the window at its size and shown smaller.
TEST_F(PredictWindow, TheCheckHoldsItsLinesWhole) {
  Choose(QStringLiteral("予想"));
  Stroke({{70, 504}, {570, 104}});
  Choose(QStringLiteral("答え合わせ"));
  const PredictionPanel& panel = p.predictionMenu.Panel();
  ASSERT_TRUE(panel.isVisible());
  ASSERT_EQ(panel.text().split('\n').size(), 4);
  for (const QSize window : {QSize(1024, 687), QSize(800, 537)}) {
    p.window.resize(window);
    QApplication::processEvents();
    EXPECT_LE(panel.sizeHint().height(), panel.height()) << "in a window of " << window.width();
    EXPECT_LE(panel.sizeHint().width(), panel.width()) << "in a window of " << window.width();
  }
}

// A stroke repaints only the stretch of time it draws over, and there the
// line it replaces goes: the screen is as a repaint of everything leaves it.
TEST_F(PredictWindow, AStrokeOverAnotherLeavesNothingOfItBehind) {
  Choose(QStringLiteral("予想"));
  Stroke({{70, 504}, {570, 104}});
  Stroke({{200, 450}, {400, 300}, {300, 480}});
  const QImage partial = OnScreen(p.window);
  ASSERT_FALSE(partial.isNull());
  p.window.update();
  for (QWidget* widget : p.window.findChildren<QWidget*>()) widget->update();
  QApplication::processEvents();
  EXPECT_EQ(partial, OnScreen(p.window));
}

TEST_F(PredictWindow, PredictionsAreSavedAndOpenedFaintOverTheBoard) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("p.toml"));
  p.predictionMenu.AskForSave = [&path](const QString& suggested) {
    EXPECT_EQ(suggested, QStringLiteral("Ｐさんの予想.toml"));
    return path;
  };
  QStringList faults;
  p.predictionMenu.ShowFault = [&faults](const QString& fault) { faults << fault; };
  Choose(QStringLiteral("予想"));
  // A pixel on the line about to be drawn, off the grid.
  const QPoint mid = p.view.WidgetOf(p.form.gamen)->mapTo(&p.view, QPoint(2 + 330, 2 + 296));
  QApplication::processEvents();
  EXPECT_EQ(qt::BoardImage(p.view, 1).pixelColor(mid), QColor(Qt::white));
  Stroke({{70, 504}, {570, 104}});
  Choose(QStringLiteral("予想を保存…"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const model::PredictionRead read = model::ParsePrediction(file.readAll().toStdString(), "p.toml", *p.form.Schedule());
  ASSERT_TRUE(read.Read) << read.Fault;
  EXPECT_EQ(read.Walker, 0);

  // Two pupils' files and one for another problem.
  const QString other = dir.filePath(QStringLiteral("other.toml"));
  QFile otherFile(other);
  ASSERT_TRUE(otherFile.open(QIODevice::WriteOnly));
  otherFile.write("title = \"公園まで歩く\"\nwalker = \"太郎\"\npoints = []\n");
  otherFile.close();
  p.predictionMenu.AskForOpen = [&] { return QStringList{path, path, other}; };
  Choose(QStringLiteral("予想を開く…"));
  EXPECT_EQ(p.prediction.Others(), 2);
  ASSERT_EQ(faults.size(), 1);
  EXPECT_TRUE(faults[0].contains(QStringLiteral("ほかの問題の予想です"))) << faults[0].toStdString();
  const auto& traces = p.form.gamen.Traces();
  ASSERT_EQ(traces.size(), 4u);
  EXPECT_TRUE(traces[0].Faint && traces[1].Faint);
  EXPECT_FALSE(traces[2].Faint);
  // The lines show on the board.
  QApplication::processEvents();
  EXPECT_NE(qt::BoardImage(p.view, 1).pixelColor(mid), QColor(Qt::white));
  // Out of the mode, nothing of them.
  Press(Qt::Key_F7);
  EXPECT_EQ(qt::BoardImage(p.view, 1).pixelColor(mid), QColor(Qt::white));
}

}  // namespace
}  // namespace wg::test
