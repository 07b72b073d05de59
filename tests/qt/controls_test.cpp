// SPDX-License-Identifier: GPL-3.0-or-later
// The controls as a teacher meets them through the keyboard and the mouse:
// the speed box, the pen group and the focus order, on the program as main
// starts it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "playback/speedtext.h"
#include "tests/qt/startedprogram.h"

namespace wg {
namespace {

class Controls : public test::StartedProgram {
 protected:
  QRadioButton* Option(int index) { return static_cast<QRadioButton*>(p.view.WidgetOf(p.form.Option1[index])); }
  // The index of the one option whose view shows the mark, or -1 when not one.
  int MarkedOption() {
    int marked = -1;
    for (int i = 0; i < 12; ++i) {
      if (!Option(i)->isChecked()) continue;
      if (marked != -1) return -1;
      marked = i;
    }
    return marked;
  }
  int SelectedOption() {
    for (int i = 0; i < 12; ++i)
      if (p.form.Option1[i].Value()) return i;
    return -1;
  }
  // The element that has the keyboard focus, by the name its widget carries;
  // a widget inside an element's view (the line edit of the speed box) counts
  // as that element.
  std::string FocusedElement() {
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
      const std::string name = w->objectName().toStdString();
      if (p.form.Find(name) != nullptr || name.rfind("Option1(", 0) == 0) return name;
    }
    return "(none)";
  }
};

TEST_F(Controls, TheSpeedBoxKeepsWhatIsTyped) {
  const struct {
    std::vector<Qt::Key> keys;
    const char* text;
    int ms;
  } rows[] = {
      {{Qt::Key_1}, "1", 1},  // not completed to the item "10"
      {{Qt::Key_2}, "2", 2},  // nor to "20"
      {{Qt::Key_5}, "5", 5},
      {{Qt::Key_1, Qt::Key_0, Qt::Key_0}, "100", 100},
      {{Qt::Key_2, Qt::Key_Period, Qt::Key_5}, "2.5", 2},
  };
  QLineEdit* edit = static_cast<QComboBox*>(p.view.WidgetOf(p.form.Combo1))->lineEdit();
  for (const auto& row : rows) {
    edit->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_A, Qt::ControlModifier);
    for (Qt::Key key : row.keys) Press(key);
    EXPECT_EQ(p.form.Combo1.Text(), row.text);
    EXPECT_EQ(edit->text().toStdString(), row.text);
    EXPECT_EQ(playback::SpeedTextToMs(p.form.Combo1.Text()), row.ms) << row.text;
  }
  // What a Japanese input method in full-width mode commits.
  edit->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_A, Qt::ControlModifier);
  QInputMethodEvent committed;
  committed.setCommitString(QString::fromUtf8("５０"));
  QApplication::sendEvent(edit, &committed);
  QApplication::processEvents();
  EXPECT_EQ(p.form.Combo1.Text(), "５０");
  EXPECT_EQ(playback::SpeedTextToMs(p.form.Combo1.Text()), 50);
}

// A click or Space on the selected option keeps its mark and chooses the pen
// again; whatever happened to the view, the model's choice is what it shows.
TEST_F(Controls, TheSelectedOptionKeepsItsMark) {
  const struct {
    int option;
    bool bySpace;
  } rows[] = {{0, false}, {0, true}, {7, false}, {6, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.option);
    p.form.Option1[row.option].Select();
    p.form.gamen.SetDrawWidth(1);
    QApplication::processEvents();
    if (row.bySpace) {
      Option(row.option)->setFocus(Qt::TabFocusReason);
      Press(Qt::Key_Space);
    } else {
      QTest::mouseClick(Option(row.option), Qt::LeftButton, {}, QPoint(6, 8));
      QApplication::processEvents();
    }
    EXPECT_TRUE(Option(row.option)->isChecked());
    EXPECT_EQ(MarkedOption(), row.option);
    EXPECT_EQ(SelectedOption(), row.option);
    // The click still raised the pen choice.
    EXPECT_GT(p.form.gamen.DrawWidth(), 1);
    // "初期画面" shows the thin red pen's mark again.
    p.form.Command3.Click();
    QApplication::processEvents();
    EXPECT_EQ(MarkedOption(), 0);
  }
}

// Arrow keys move the choice to the neighbouring option of the palette and
// raise its click: left and right along a row, up and down between the bold
// row above and the thin row below; at an edge the choice stays.
TEST_F(Controls, ArrowKeysMoveTheChoiceWithinThePenGroup) {
  const struct {
    int from;
    Qt::Key key;
    int to;
    short penColor;
  } rows[] = {
      {0, Qt::Key_Right, 1, 14}, {1, Qt::Key_Right, 2, 9},   {2, Qt::Key_Right, 8, 10}, {9, Qt::Key_Right, 3, 15},
      {3, Qt::Key_Right, 3, 15}, {1, Qt::Key_Left, 0, 12},   {0, Qt::Key_Left, 0, 12},  {0, Qt::Key_Up, 4, 12},
      {4, Qt::Key_Up, 4, 12},    {10, Qt::Key_Down, 8, 10}, {8, Qt::Key_Down, 8, 10}, {11, Qt::Key_Right, 7, 15},
      {7, Qt::Key_Left, 11, 13}, {6, Qt::Key_Down, 2, 9},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
    p.form.Option1[row.from].Select();
    QApplication::processEvents();
    Option(row.from)->setFocus(Qt::TabFocusReason);
    Press(row.key);
    EXPECT_EQ(SelectedOption(), row.to);
    EXPECT_EQ(MarkedOption(), row.to);
    EXPECT_EQ(FocusedElement(), p.form.Option1[row.to].FullName());
    EXPECT_EQ(p.form.PenColor, row.penColor);
    const bool eraser = row.to == 3 || row.to == 7;
    EXPECT_EQ(p.form.Shape3.Visible(), eraser);
  }
}

// Tab goes round the focus order, one stop per element and one for the pen
// group on its selected option, skipping a disabled "次"; Shift+Tab goes
// round it backwards. The window around the layout is no stop, also when it
// shows the layout scaled.
TEST_F(Controls, TabAndShiftTabFollowTheFocusOrder) {
  const struct {
    bool nextEnabled;
    int option;
    QSize window;
  } rows[] = {
      {false, 0, QSize(1024, 687)},
      {true, 0, QSize(1024, 687)},
      {false, 7, QSize(1024, 687)},
      {true, 10, QSize(2048, 1374)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.option) + (row.nextEnabled ? ", 次 enabled, " : ", 次 disabled, ") +
                 std::to_string(row.window.width()));
    p.window.resize(row.window);
    p.form.Option1[row.option].Select();
    p.form.Command6.SetEnabled(row.nextEnabled);
    QApplication::processEvents();
    const std::string group = p.form.Option1[row.option].FullName();
    std::vector<std::string> order = {"end",      "Text1",    "Combo1",   "Command3", "Check1",   "Check2",
                                      "Check3",   "Check4",   "Check5",   "Check6",   "Command1", "Command2",
                                      "Command4", "Command5", "Command6", "gamen",    group,      "Text3",
                                      "Text2",    "Command7"};
    if (!row.nextEnabled) std::erase(order, "Command6");

    p.view.WidgetOf(p.form.end)->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    std::vector<std::string> forward{FocusedElement()};
    for (std::size_t k = 0; k < order.size(); ++k) {
      Press(Qt::Key_Tab);
      forward.push_back(FocusedElement());
    }
    std::vector<std::string> expected = order;
    expected.push_back(order.front());
    EXPECT_EQ(forward, expected);

    std::vector<std::string> backward{FocusedElement()};
    for (std::size_t k = 0; k < order.size(); ++k) {
      Press(Qt::Key_Backtab, Qt::ShiftModifier);
      backward.push_back(FocusedElement());
    }
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(backward, expected);
  }
}

}  // namespace
}  // namespace wg
