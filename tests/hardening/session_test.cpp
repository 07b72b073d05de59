// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/views/canvasview.h"
#include "tests/hardening/qtsession.h"
#include "tests/hardening/stagedscript.h"

namespace wg::test {
namespace {

using Stage = StagedScript::Stage;

// One whole lesson on the real event loop, from start-up to "終了": every
// toggle, the speed typed, a run of each kind, "次" at every stop, the
// instant graph, pens, the eraser and the right button. In the sanitizer
// build LeakSanitizer looks at the process when it exits, so this is also
// the check that a session leaves nothing of ours behind.
TEST(Session, AWholeLessonFromStartUpToTheEnd) {
  App();
  QtSession s;
  Form1& f = s.form;
  QWidget* canvas = static_cast<qt::CanvasView*>(s.WidgetOf(f.gamen))->Client();
  auto idle = [&s] { return s.driver->Depth() == 0; };
  // At speed 0 a manual run yields only at its stops.
  auto atStop = [&s] { return s.form.NextPressed == 0 && s.form.Command6.Enabled(); };
  int nextPresses = 0;
  std::vector<std::string> ends;  // the clock after each run
  auto run = [&](Button& button) {
    return Stage{idle, [&, pressed = &button] {
                   s.Click(*pressed);
                   ends.push_back(f.Text1.Text());
                 }};
  };
  auto pressNext = Stage{atStop, [&] {
                           ++nextPresses;
                           s.Click(f.Command6);
                         }};
  auto drag = [&](Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(canvas, button, Qt::NoModifier, from);
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(canvas, from + (to - from) * i / 8);
    QTest::mouseRelease(canvas, button, Qt::NoModifier, to);
  };

  std::vector<Stage> stages = {
      {[] { return true; },
       [&] {
         for (CheckBox* box : {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6}) s.Click(*box);
         QLineEdit* speed = qobject_cast<QComboBox*>(s.WidgetOf(f.Combo1))->lineEdit();
         speed->selectAll();
         QTest::keyClicks(speed, "0");
       }},
      run(f.Command1),
      run(f.Command2),
      run(f.Command4),
  };
  for (int k = 0; k < 9; ++k) stages.push_back(pressNext);
  stages.push_back(run(f.Command5));
  for (int k = 0; k < 9; ++k) stages.push_back(pressNext);
  stages.push_back({idle, [&] {
                      s.Click(f.Command7);
                      qobject_cast<QRadioButton*>(s.WidgetOf(f.Option1[6]))->click();
                      drag(Qt::LeftButton, {100, 300}, {300, 200});
                      qobject_cast<QRadioButton*>(s.WidgetOf(f.Option1[7]))->click();
                      drag(Qt::LeftButton, {150, 260}, {250, 240});
                      drag(Qt::RightButton, {400, 400}, {420, 410});
                      s.Click(f.Command3);
                    }});
  stages.push_back({idle, [&] { s.Click(f.end); }});

  StagedScript script(std::move(stages));
  QTimer::singleShot(60'000, &script, [&] { s.events.End(); });
  script.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  ASSERT_TRUE(script.Done()) << "stuck after " << script.StagesDone() << " stages";

  for (CheckBox* box : {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.Check6})
    EXPECT_EQ(box->Value(), 1) << box->Name();
  EXPECT_EQ(f.Combo1.Text(), "0");
  EXPECT_EQ(ends, (std::vector<std::string>{" 50.0", " 50.0", " 50.0", " 50.0"}));
  EXPECT_EQ(nextPresses, 18);
  // The right button and "初期画面" put the thin red pen back.
  EXPECT_TRUE(f.Option1[0].Value());
  EXPECT_FALSE(f.Shape3.Visible());
  EXPECT_TRUE(s.events.Ending());
}

}  // namespace
}  // namespace wg::test
