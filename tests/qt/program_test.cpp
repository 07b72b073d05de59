// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "tests/qt/startedprogram.h"

namespace wg {
namespace {

using Started = test::StartedProgram;

// Watches a manual run from a timer that fires in its waits: `atStop` at each
// stop it stands at (with the clock's text), `moving` at each wait between
// stops. A callback may press keys; the run goes on from there. The stop
// at 0.0, which the reset has released already, is not counted.
struct RunScript {
  RunScript(Program& p, std::function<void(const std::string&)> atStop, std::function<void(const std::string&)> moving)
      : p(p) {
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [this, atStop, moving] {
      const std::string clock = this->p.form.Text1.Text();
      // The stop at 0.0 passes at once, seen or not.
      if (this->p.runs->AtStop() && clock != " 0.0") {
        if (stops.empty() || stops.back() != clock) {
          stops.push_back(clock);
          atStop(clock);
        }
      } else if (this->p.runs->Depth() > 0) {
        moving(clock);
      }
    });
  }
  // A manual run of P alone, watched to its end.
  void Run() {
    timer.start();
    p.form.Command4.Click();
    timer.stop();
  }
  Program& p;
  QTimer timer;
  std::vector<std::string> stops;
};

// Presentation clickers send PageDown: at a stop it presses "次" wherever the
// focus is and does nothing to the focused control; outside a run it does
// nothing.
TEST_F(Started, PageDownPressesNextAtAStopWhereverTheFocusIs) {
  p.form.Command6.SetEnabled(true);
  p.form.NextPressed = 0;
  Press(Qt::Key_PageDown);
  EXPECT_EQ(p.form.NextPressed, 0) << "outside a run";

  p.form.Combo1.SetText("0");
  RunScript script(
      p,
      [this](const std::string& clock) {
        if (clock != " 5.0") {
          Press(Qt::Key_PageDown);
          return;
        }
        for (const Element* element : p.form.FocusOrder()) {
          QWidget* widget = p.view.WidgetOf(*element);
          if (widget == nullptr || !widget->isEnabled() || !widget->isVisible()) continue;
          widget->setFocus(Qt::TabFocusReason);
          p.form.NextPressed = 0;
          const std::string speed = p.form.Combo1.Text();
          Press(Qt::Key_PageDown);
          EXPECT_EQ(p.form.NextPressed, 1) << element->FullName();
          EXPECT_EQ(p.form.Combo1.Text(), speed) << element->FullName();
        }
      },
      [](const std::string&) {});
  script.Run();
  EXPECT_EQ(script.stops.size(), 9u);
  EXPECT_FALSE(p.form.Command6.Enabled());
}

// A clicker pressed twice in quick succession passes one stop: a press while
// the walk moves between stops does nothing, nor do the repeats of a key
// held down, and only a press at the next stop goes on from there. A click on "次" itself, between stops too, lets
// the walk pass the next stop as before.
TEST_F(Started, PageDownBetweenStopsDoesNothing) {
  p.form.Combo1.SetText("5");
  bool pressedMoving = false, clickedMoving = false;
  RunScript script(
      p,
      [this](const std::string& clock) {
        if (clock == " 10.0") {
          // A clicker's key held down from before: its repeats do nothing.
          for (int k = 0; k < 3; ++k)
            qt_handleKeyEvent(p.window.windowHandle(), QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, {}, true);
          QApplication::processEvents();
          EXPECT_EQ(p.form.NextPressed, 0) << "repeats at " << clock;
        }
        Press(Qt::Key_PageDown);
        // The second press of a double press comes while still at the stop,
        // or while the walk has just moved on.
        if (clock == " 5.0") Press(Qt::Key_PageDown);
      },
      [&](const std::string& clock) {
        // The first wait seen after each stop, however late a busy machine
        // lets the watching timer fire.
        const double minutes = std::stod(clock);
        if (minutes > 5 && minutes < 10 && !pressedMoving) {
          pressedMoving = true;
          p.form.NextPressed = 0;
          Press(Qt::Key_PageDown);
          EXPECT_EQ(p.form.NextPressed, 0) << "PageDown at " << clock;
        }
        if (minutes > 10 && minutes < 15 && !clickedMoving) {
          clickedMoving = true;
          QTest::mouseClick(p.view.WidgetOf(p.form.Command6), Qt::LeftButton);
          EXPECT_EQ(p.form.NextPressed, 1) << "the click at " << clock;
        }
      });
  script.Run();
  EXPECT_TRUE(pressedMoving);
  EXPECT_TRUE(clickedMoving);
  // 15.0 is passed by the click; 10.0 is not passed by the press.
  const std::vector<std::string> expected{" 5.0", " 10.0", " 20.0", " 25.0", " 30.0", " 35.0", " 40.0", " 45.0"};
  EXPECT_EQ(script.stops, expected);
}

TEST_F(Started, OtherKeysKeepTheirMeaning) {
  // Typing into the speed box and Space on a toggle still reach the control.
  QWidget* combo = p.view.WidgetOf(p.form.Combo1);
  combo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(p.window.windowHandle(), Qt::Key_End);
  QTest::keyClick(p.window.windowHandle(), Qt::Key_Backspace);
  QTest::keyClick(p.window.windowHandle(), Qt::Key_5);
  EXPECT_EQ(p.form.Combo1.Text(), "25");
  p.view.WidgetOf(p.form.Check5)->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Space);
  EXPECT_EQ(p.form.Check5.Value(), 1);
  // Esc leaves the window as it is when it is not full screen.
  Press(Qt::Key_Escape);
  EXPECT_FALSE(p.window.isFullScreen());
  EXPECT_TRUE(p.window.isVisible());
}

// What a screen reader says for the controls that show no caption.
TEST_F(Started, ControlsCarryTheNamesOfTheirLabels) {
  const struct {
    const Element& element;
    const char* name;
  } rows[] = {
      {p.form.Check5, "グラフ"},      {p.form.Check1, "位置"},     {p.form.Check2, "２人の差"},
      {p.form.Check6, "２人の差の値"}, {p.form.Check3, "時間"},     {p.form.Check4, "時間の値"},
      {p.form.Combo1, "表示速度"},    {p.form.Text1, "時間"},      {p.form.gamen, "グラフ"},
      {p.form.Command6, "次"},        {p.form.end, "終了"},
  };
  for (const auto& row : rows) {
    QWidget* widget = p.view.WidgetOf(row.element);
    ASSERT_NE(widget, nullptr) << row.name;
    EXPECT_EQ(widget->accessibleName().toStdString(), row.name) << row.element.FullName();
    if (widget->focusProxy() != nullptr) {
      EXPECT_EQ(widget->focusProxy()->accessibleName().toStdString(), row.name) << row.element.FullName();
    }
  }
}

// The window and the canvas tell a screen reader their keys.
TEST_F(Started, DescriptionsNameTheKeys) {
  const struct {
    const char* what;
    const QWidget* widget;
    std::vector<const char*> keys;
  } rows[] = {
      {"the window", &p.window, {"F11", "PageDown", "Ctrl+C", "Ctrl+S", "Ctrl+P", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"}},
      {"the canvas", p.view.WidgetOf(p.form.gamen)->focusProxy(), {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"}},
  };
  for (const auto& row : rows) {
    ASSERT_NE(row.widget, nullptr) << row.what;
    for (const char* key : row.keys) {
      EXPECT_TRUE(row.widget->accessibleDescription().contains(key)) << row.what << " lacks " << key;
    }
  }
}

// The screenshot tool renders the window offscreen in the state it is given.
TEST(ShotTool, RendersTheInitialScreenAndTheInstantGraph) {
  test::App();
  Program graph;
  graph.form.Command7.Click();
  const Line& p = graph.form.Line9;
  const QPoint onP = test::QtProgram::OnCanvas(static_cast<int>((p.X1() + p.X2()) / 2),
                                               static_cast<int>((p.Y1() + p.Y2()) / 2));

  QTemporaryDir dir;
  const struct {
    const char* state;
    bool graphShown;
  } rows[] = {{"initial", false}, {"graph", true}};
  for (const auto& row : rows) {
    const QString out = dir.filePath(QString(row.state) + ".png");
    EXPECT_EQ(QProcess::execute(WALKGRAPH_SHOT, {out, row.state}), 0) << row.state;
    const QImage shot(out);
    ASSERT_EQ(shot.size(), QSize(1024, 687)) << row.state;
    EXPECT_EQ((shot.pixel(onP) & 0xFFFFFF) == 0, row.graphShown) << row.state;
  }
  EXPECT_EQ(QProcess::execute(WALKGRAPH_SHOT, {dir.filePath("x.png"), "sideways"}), 2);
}

}  // namespace
}  // namespace wg
