// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>

#include "stage/readernames.h"
#include "tests/qt/startedprogram.h"

namespace wg {
namespace {

// What a screen reader is given for the controls, asked as it asks: through
// Qt's accessible objects.
class Accessible : public test::StartedProgram {
 protected:
  // The interface a reader would land on for a control. A widget that hands its focus to another
  // is replaced by that focus proxy, since the proxy is what gets the focus. Null when the element
  // has no widget, so callers that are not sure of one must check.
  QAccessibleInterface* Of(const Element& element) const {
    QWidget* widget = p.view.WidgetOf(element);
    if (widget != nullptr && widget->focusProxy() != nullptr) widget = widget->focusProxy();
    return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  }
  // An object without a text interface gives the marker "<no text>", so a comparison fails with a
  // readable message instead of dereferencing null. The iface itself must not be null.
  static QString TextOf(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
  }
  // At speed "0" no step waits, so Click returns with the run finished. The events still pending
  // are then handled before the test looks at the widgets.
  void RunAtSpeedZero(Button& run) {
    p.form.Combo1.SetText("0");
    run.Click();
    QApplication::processEvents();
  }
};

TEST_F(Accessible, EveryNamedControlCarriesItsNameAndRole) {
  for (const ReaderName& row : ReaderNames(p.form)) {
    // The assertion stops the test before a missing interface is dereferenced, and names the
    // element.
    QAccessibleInterface* iface = Of(*row.element);
    ASSERT_NE(iface, nullptr) << row.element->FullName();
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), row.name) << row.element->FullName();
  }
  const struct {
    const Element& element;
    QAccessible::Role role;
  } rows[] = {
      {p.form.Text1, QAccessible::EditableText}, {p.form.Text2, QAccessible::EditableText},
      {p.form.Text3, QAccessible::EditableText}, {p.form.gamen, QAccessible::Canvas},
      {p.form.Option1[7], QAccessible::RadioButton}, {p.form.Command5, QAccessible::Button},
  };
  for (const auto& row : rows) EXPECT_EQ(Of(row.element)->role(), row.role) << row.element.FullName();
  EXPECT_EQ(Of(p.form.Combo1)->text(QAccessible::Description).toStdString(), "1ステップの待ち時間（ミリ秒）");
}

// The clock and the value boxes answer with what the screen shows, whether
// they have the focus or not.
TEST_F(Accessible, TextBoxesAnswerWithTheShownTextFocusedOrNot) {
  p.form.Check4.SetValue(1);
  p.form.Check6.SetValue(1);
  const struct {
    const char* when;
    Button* run;
    const char* clock;
    const char* time;
    const char* gap;
  } rows[] = {
      {"at the start", nullptr, "0.0", "0.0", "000"},
      {"after a run of P and Q", &p.form.Command2, " 50.0", " 50.0", " 0"},
      {"after the reset", &p.form.Command3, "0.0", " 50.0", " 0"},
  };
  // The rows build on each other. The reset puts only the clock back to "0.0"; the other two boxes
  // keep what the run left, so the last row needs the run before it.
  for (const auto& row : rows) {
    if (row.run != nullptr) RunAtSpeedZero(*row.run);
    for (const bool focused : {false, true}) {
      QWidget* clock = p.view.WidgetOf(p.form.Text1);
      if (focused) {
        clock->setFocus(Qt::TabFocusReason);
      } else {
        // The clock still has the focus from the previous row's second pass, so it has to be moved
        // away explicitly.
        p.view.WidgetOf(p.form.end)->setFocus(Qt::TabFocusReason);
      }
      QApplication::processEvents();
      const std::string trace = std::string(row.when) + (focused ? ", clock focused" : ", clock not focused");
      EXPECT_EQ(TextOf(Of(p.form.Text1)).toStdString(), row.clock) << trace;
      EXPECT_EQ(Of(p.form.Text1)->text(QAccessible::Value).toStdString(), row.clock) << trace;
      EXPECT_EQ(TextOf(Of(p.form.Text2)).toStdString(), row.time) << trace;
      EXPECT_EQ(TextOf(Of(p.form.Text3)).toStdString(), row.gap) << trace;
    }
  }
}

TEST_F(Accessible, ATypedValueReadsBackAsTyped) {
  QWidget* box = p.view.WidgetOf(p.form.Text3);
  box->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // Focus gained by Tab selects the whole text of a line edit, and typing would replace it. End
  // drops the selection and puts the cursor last, so "000" and "12" give "00012".
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClicks(box, "12");
  QApplication::processEvents();
  EXPECT_EQ(TextOf(Of(p.form.Text3)).toStdString(), "00012");
  // Focus elsewhere, the box still reads as typed.
  p.view.WidgetOf(p.form.end)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(TextOf(Of(p.form.Text3)).toStdString(), "00012");
}

TEST_F(Accessible, TheCanvasSaysWhoseLinesItShows) {
  // Asked anew at each call, because the description changes with the lines shown.
  const auto description = [&] { return Of(p.form.gamen)->text(QAccessible::Description).toStdString(); };
  EXPECT_EQ(description().rfind("線なし。", 0), 0u) << description();
  EXPECT_NE(description().find("Ctrl+Z"), std::string::npos) << description();
  p.form.Command7.Click();
  EXPECT_EQ(description().rfind("Ｐさんの線とＱさんの線。", 0), 0u) << description();
  p.form.Command3.Click();
  p.form.Check5.SetValue(1);
  RunAtSpeedZero(p.form.Command1);
  // The full stop is part of the prefix: the text for both walkers goes on with "と" at that place
  // and would not match.
  EXPECT_EQ(description().rfind("Ｐさんの線。", 0), 0u) << description();
}

// The pens say colour and width; the chosen one is checked.
TEST_F(Accessible, ThePensTellColourWidthAndChoice) {
  p.form.Option1[10].Select();
  QApplication::processEvents();
  for (int k = 0; k < 12; ++k) {
    QAccessibleInterface* pen = Of(p.form.Option1[k]);
    // Comparing every pen with k == 10 also proves that no other pen is checked.
    EXPECT_EQ(pen->state().checked, k == 10) << k;
  }
  EXPECT_EQ(Of(p.form.Option1[10])->text(QAccessible::Name).toStdString(), "緑 太字");
  // One group, a child of the canvas, holding the pens top row first.
  QAccessibleInterface* group = Of(p.form.Option1[0])->parent();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(group->text(QAccessible::Name).toStdString(), "ペン");
  ASSERT_EQ(group->childCount(), 12);
  // Child k of the group must be Option1[order[k]]: child 0 is Option1[4], child 3 is Option1[10].
  // The order follows the screen, not the array index.
  const int order[] = {4, 5, 6, 10, 11, 7, 0, 1, 2, 8, 9, 3};
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(group->child(k)->object(), p.view.WidgetOf(p.form.Option1[order[k]])) << k;
    EXPECT_EQ(group->indexOfChild(group->child(k)), k);
  }
  QAccessibleInterface* canvas = Of(p.form.gamen);
  // The link is checked in both directions, from the group up to the canvas and from the canvas
  // down to the group.
  EXPECT_EQ(group->parent(), canvas);
  EXPECT_EQ(canvas->child(canvas->indexOfChild(group)), group);
  // A pen that was also a direct child of the canvas would be met twice by a reader walking the
  // tree.
  for (int k = 0; k < canvas->childCount(); ++k) {
    EXPECT_NE(canvas->child(k)->role(), QAccessible::RadioButton) << "a pen outside the group at " << k;
  }
  // Pressed by a reader, a pen is chosen as by a click.
  Of(p.form.Option1[1])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(p.form.Option1[1].Value());
  // The press has to reach the form's own pen state, not just the button's mark.
  EXPECT_EQ(p.form.PenColor, 14);
}

// A run is told through a notification, never more than once a second,
// and its end always.
TEST_F(Accessible, ARunIsToldAtAPaceAndItsEndAlways) {
  QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(&p.notice);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->role(), QAccessible::Notification);
  // Counted from here, so news told earlier does not matter.
  const int before = p.notice.Told();
  // The whole run falls into one call: marks from 5.0 to 45.0 and then the end. Only the first
  // mark goes out at once; those from 10.0 on are dropped and the end is the second piece told.
  RunAtSpeedZero(p.form.Command2);
  // The first mark at once; the end waits its turn.
  EXPECT_EQ(p.notice.Told() - before, 1);
  EXPECT_EQ(p.notice.Text().toStdString(), "5.0 分");
  // The clock starts after the run has returned, when part of the second has already passed. The
  // lower bound is therefore 900 ms and not 1000.
  QElapsedTimer clock;
  clock.start();
  while (p.notice.Told() - before < 2 && clock.elapsed() < 5000) QTest::qWait(20);
  // The wait above also ends after five seconds, so the count is checked again.
  EXPECT_EQ(p.notice.Told() - before, 2);
  EXPECT_GE(clock.elapsed(), 900);
  EXPECT_EQ(p.notice.Text().toStdString(), "50.0 分、終わり");
  EXPECT_EQ(notice->text(QAccessible::Name).toStdString(), "50.0 分、終わり");
}

// News for a reader changes nothing that is drawn.
TEST_F(Accessible, TellingDrawsNothing) {
  // Pending paints are finished first; otherwise they could make the two pictures differ.
  QApplication::processEvents();
  const QImage before = p.window.grab().toImage();
  const int told = p.notice.Told();
  p.notice.Tell("5.0 分", true);
  QApplication::processEvents();
  // Without this the comparison below would pass even if nothing had been told.
  ASSERT_EQ(p.notice.Told(), told + 1);
  // The notice is visible, so equal pictures mean that it paints nothing, not that it is hidden.
  EXPECT_TRUE(p.notice.isVisible());
  EXPECT_EQ(p.window.grab().toImage(), before);
}

}  // namespace
}  // namespace wg
