// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/program.h"
#include "tests/qt/qtfixture.h"

namespace wg {
namespace {

// The program with Qt's own dialogs, as the teacher sees them, shown and
// active so that its keys reach it.
struct Session {
  Session() {
    p.window.show();
    p.window.activateWindow();
    active = QTest::qWaitForWindowActive(&p.window);
    p.form.Combo1.SetText("1");
  }

  // Starts "Ｐさん・Ｑさん" in "自動" once the loop runs, presses Ctrl and
  // `key` in its wait once it has walked a little, and calls `open` with the
  // dialog the key opens. Returns the loop's status.
  int RunWithDialog(Qt::Key key, const std::function<void(QWidget*)>& open) {
    QTimer press;
    press.setInterval(1);
    QObject::connect(&press, &QTimer::timeout, [&] {
      if (p.form.StepCounter > 550 || p.form.StepCounter < 100) return;
      press.stop();
      QTest::keyClick(p.window.windowHandle(), key, Qt::ControlModifier);
    });
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr || !dialog->isVisible()) return;
      look.stop();
      dialogs.push_back(dialog->metaObject()->className());
      open(dialog);
    });
    QTimer::singleShot(0, [&] {
      press.start();
      look.start();
      p.form.Command2.Click();
      clockAfterRun = p.form.Text1.Text();
      stepAfterRun = p.form.StepCounter;
      if (!p.events.Ending()) QCoreApplication::exit(0);
    });
    // A dialog that never opens must fail the test, not hang it.
    QTimer::singleShot(30'000, [this] {
      timedOut = true;
      p.events.End();
    });
    return QApplication::exec();
  }

  Program p;
  bool active = false;
  std::vector<std::string> dialogs;
  std::string clockAfterRun;
  int stepAfterRun = -1;
  bool timedOut = false;
};

class DuringARun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::App(); }
};

// While the save dialog is open the run stands still; it goes on when the
// dialog closes, walks to the end, and the file is there.
TEST_F(DuringARun, TheRunWaitsForTheSaveDialogAndGoesOn) {
  Session s;
  ASSERT_TRUE(s.active);
  QTemporaryDir folder;
  const QString path = folder.filePath("during.png");
  int stepAtOpen = -1;
  int stepAfterAWhile = -1;
  const int status = s.RunWithDialog(Qt::Key_S, [&](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    stepAtOpen = s.p.form.StepCounter;
    QTimer::singleShot(150, dialog, [&, dialog] {
      stepAfterAWhile = s.p.form.StepCounter;
      // Typed into the name box, which has the focus, as the teacher would.
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setText(path);
      static_cast<QDialog*>(dialog)->accept();
    });
  });
  ASSERT_FALSE(s.timedOut);
  EXPECT_EQ(status, 0);
  EXPECT_LE(stepAtOpen, 550);
  EXPECT_GT(stepAtOpen, 100);
  EXPECT_EQ(stepAfterAWhile, stepAtOpen) << "the run walked on under the dialog";
  EXPECT_EQ(s.clockAfterRun, " 50.0");
  EXPECT_EQ(s.stepAfterRun, 99);
  EXPECT_EQ(QImage(path, "PNG").size(), QSize(2048, 1374));
}

// A save dialog whose answer cannot be written, so that the message box
// opens.
struct UnwritableAnswer : qt::QtBoardDialogs {
  QString SaveFileName(QWidget*, const QString&) override { return "/nonexistent-folder/board.png"; }
};

// "終了" or a close request while a dialog is open: the dialog closes, the
// run returns and the program ends with 0 within a second.
TEST_F(DuringARun, EndingWithADialogOpen) {
  UnwritableAnswer unwritable;
  const struct {
    const char* what;
    Qt::Key key;
    bool message;
    bool viaClose;
    const char* dialog;
  } rows[] = {
      {"終了 at the save dialog", Qt::Key_S, false, false, "QFileDialog"},
      {"close at the save dialog", Qt::Key_S, false, true, "QFileDialog"},
      {"終了 at the print dialog", Qt::Key_P, false, false, "QPrintDialog"},
      {"close at the print dialog", Qt::Key_P, false, true, "QPrintDialog"},
      {"終了 at the message box", Qt::Key_S, true, false, "QMessageBox"},
      {"close at the message box", Qt::Key_S, true, true, "QMessageBox"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Session s;
    ASSERT_TRUE(s.active);
    if (row.message) s.p.keys.UseDialogs(unwritable);
    QElapsedTimer sinceRequest;
    int stepAtRequest = -1;
    const int status = s.RunWithDialog(row.key, [&](QWidget*) {
      stepAtRequest = s.p.form.StepCounter;
      sinceRequest.start();
      if (row.viaClose) {
        s.p.window.close();
      } else {
        qobject_cast<QPushButton*>(s.p.view.WidgetOf(s.p.form.end))->click();
      }
    });
    const double ms = static_cast<double>(sinceRequest.nsecsElapsed()) / 1e6;
    ASSERT_FALSE(s.timedOut);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(s.dialogs.size(), 1u);
    EXPECT_EQ(s.dialogs[0], row.dialog);
    std::printf("%s: ended %.3f ms after the request\n", row.what, ms);
    // Closing Qt's file dialog joins its file system thread: on a loaded
    // machine that alone can take a tenth of a second. The bound is the one
    // the program keeps on a display, a second; it catches a dialog that
    // stays open, not a slow machine.
    EXPECT_LT(ms, 1000);
    EXPECT_EQ(s.stepAfterRun, stepAtRequest) << "a run made a step after the request";
    EXPECT_TRUE(s.p.events.Ending());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(s.p.window.isVisible());
  }
}

// Qt's save dialog: a name typed without an ending takes the ending of the
// type chosen in the dialog; a name with one keeps it. The types, in order:
// PNG, JPEG, BMP, PDF.
TEST_F(DuringARun, TheSaveDialogAddsTheChosenTypesEnding) {
  QTemporaryDir folder;
  const struct {
    const char* typed;
    int type;
    const char* expected;
  } rows[] = {
      {"board", 0, "board.png"},     {"board", 3, "board.pdf"},     {"board", 1, "board.jpg"},
      {"board", 2, "board.bmp"},     {"board.png", 3, "board.png"}, {"board.pdf", 0, "board.pdf"},
      {"board.jpeg", 2, "board.jpeg"},
  };
  for (const auto& row : rows) {
    QTimer::singleShot(50, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      // Whatever is missing, the dialog closes, so that the test goes on.
      if (types == nullptr || name == nullptr || types->count() != 4) {
        ADD_FAILURE() << "the dialog's type list or name box is not as expected";
        dialog->reject();
        return;
      }
      types->setCurrentIndex(row.type);
      // As a click on the list gives them.
      emit types->activated(types->currentIndex());
      emit types->textActivated(types->currentText());
      name->setText(row.typed);
      static_cast<QDialog*>(dialog)->accept();
    });
    qt::QtBoardDialogs dialogs;
    const QString chosen = dialogs.SaveFileName(nullptr, folder.filePath("walkgraph-2024-03-05-0907.png"));
    EXPECT_EQ(chosen.toStdString(), folder.filePath(row.expected).toStdString()) << row.typed << " as type " << row.type;
  }
}

}  // namespace
}  // namespace wg
