// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <string>

#include "model/problemfile.h"
#include "platform/qt/board/boardpicture.h"
#include "tests/qt/imagecompare.h"
#include "tests/qt/startedprogram.h"

namespace wg::test {
namespace {

const QString Problems = QStringLiteral(WALKGRAPH_PROBLEMS);

model::Problem Read(const QString& file) {
  const model::ProblemRead read = model::ReadProblemFile((Problems + "/" + file).toStdString());
  EXPECT_TRUE(read.Read.has_value()) << read.Fault;
  return read.Read.value_or(model::LakeProblem());
}

QImage Board(Program& p) {
  QApplication::processEvents();
  return qt::BoardImage(p.view, 1);
}

// What a teacher sees, before and after "グラフ表示".
std::pair<QImage, QImage> Pictures(Program& p) {
  const QImage initial = Board(p);
  p.form.Command7.Click();
  const QImage graph = Board(p);
  p.form.Command3.Click();
  return {initial, graph};
}

class ProblemOpenerTest : public StartedProgram {
 protected:
  void SetUp() override {
    StartedProgram::SetUp();
    p.opener.ShowFault = [this](const QString& fault) { faults << fault; };
    ASSERT_TRUE(dir.isValid());
  }

  QString Write(const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path;
  }

  static QByteArray Text(const QString& file) {
    QFile f(Problems + "/" + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }

  // Events for up to two seconds, until `done`.
  static bool Until(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 2000) QTest::qWait(20);
    return done();
  }

  QTemporaryDir dir;
  QStringList faults;
};

// The lake problem from its file, shown at start or opened later over another
// problem, draws the very pixels of the built-in one.
TEST_F(ProblemOpenerTest, TheLakeFileDrawsTheLessonsOwnPixels) {
  const auto builtIn = Pictures(p);
  Program fromFile(Read("lake.toml"));
  fromFile.window.show();
  const auto started = Pictures(fromFile);
  EXPECT_EQ(started.first, builtIn.first);
  EXPECT_EQ(started.second, builtIn.second);

  ASSERT_TRUE(p.opener.Open(Problems + "/deai.toml"));
  EXPECT_NE(Board(p), builtIn.first);
  ASSERT_TRUE(p.opener.Open(Problems + "/lake.toml"));
  const auto reopened = Pictures(p);
  EXPECT_EQ(reopened.first, builtIn.first);
  EXPECT_EQ(reopened.second, builtIn.second);
}

// Every shipped problem opens and its graph draws after "グラフ表示".
TEST_F(ProblemOpenerTest, EveryShippedProblemOpensAndDrawsItsGraph) {
  const QStringList files = QDir(Problems).entryList({"*.toml"}, QDir::Files);
  ASSERT_GE(files.size(), 6);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(p.opener.Open(Problems + "/" + file));
    EXPECT_EQ(p.form.Label6.Caption(), Read(file).Title);
    const auto [initial, graph] = Pictures(p);
    EXPECT_GT(DifferingPixels(initial, graph), 1000);
  }
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A fault leaves the screen, the run's state and the drawing as they were.
TEST_F(ProblemOpenerTest, AFaultyFileLeavesTheScreenAsItWas) {
  ASSERT_TRUE(p.opener.Open(Problems + "/oitsuku.toml"));
  p.form.Command7.Click();
  const QImage before = Board(p);
  const QString bad = Write("bad.toml", Text("oitsuku.toml").replace("metres = 1800\n", "metres = -1800\n"));
  EXPECT_FALSE(p.opener.Open(bad));
  ASSERT_EQ(faults.size(), 1);
  EXPECT_TRUE(faults[0].startsWith(bad + ":14:10: 道のりは正の数")) << faults[0].toStdString();
  EXPECT_EQ(Board(p), before);
  EXPECT_EQ(p.form.Label6.Caption(), "弟に追いつく");
}

TEST_F(ProblemOpenerTest, AFileDroppedOnTheWindowOpens) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Problems + "/deai.toml")});
  const QPoint at(500, 300);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&p.window, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&p.window, &drop);
  EXPECT_TRUE(Until([this] { return p.form.Label6.Caption() == "Ａ町とＢ町の間で出会う"; }));
  EXPECT_EQ(p.opener.Path(), Problems + "/deai.toml");
  // Something that is not a file is not taken.
  QMimeData text;
  text.setText("title");
  QDragEnterEvent other(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&p.window, &other);
  EXPECT_FALSE(other.isAccepted());
}

TEST_F(ProblemOpenerTest, CtrlOAsksForAFileAndOpensIt) {
  int asked = 0;
  p.opener.AskForFile = [&asked] {
    ++asked;
    return Problems + "/oufuku.toml";
  };
  Press(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(p.form.Label6.Caption(), "図書館まで往復");
  EXPECT_FALSE(p.form.Command2.Enabled());
}

// Saved in place, or written anew and renamed over the old file, as many
// editors do: the window shows the new version at its initial screen; a
// faulty save is told once and changes nothing.
TEST_F(ProblemOpenerTest, SavingTheOpenFileShowsItAgain) {
  const QByteArray text = Text("oitsuku.toml");
  const QString path = Write("mine.toml", text);
  ASSERT_TRUE(p.opener.Open(path));
  p.form.Command7.Click();

  Write("mine.toml", QByteArray(text).replace("弟に追いつく", "追いつく　その１"));
  EXPECT_TRUE(Until([this] { return p.form.Label6.Caption() == "追いつく　その１"; }));
  // Shown again as "初期画面" leaves it.
  EXPECT_FLOAT_EQ(p.form.Line10.Y1(), 16);

  const QString fresh = Write("mine.toml.new", QByteArray(text).replace("弟に追いつく", "追いつく　その２"));
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QFile::rename(fresh, path));
  EXPECT_TRUE(Until([this] { return p.form.Label6.Caption() == "追いつく　その２"; }));

  // Renamed over once, it is still watched.
  Write("mine.toml", QByteArray(text).replace("弟に追いつく", "追いつく　その３"));
  EXPECT_TRUE(Until([this] { return p.form.Label6.Caption() == "追いつく　その３"; }));

  Write("mine.toml", QByteArray(text).replace("弟に追いつく", "その４").replace("start = 10", "start = -1"));
  EXPECT_TRUE(Until([this] { return !faults.isEmpty(); }));
  Write("other.toml", "beside it");
  QTest::qWait(3 * ProblemOpener::SettleMs);
  EXPECT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
  EXPECT_EQ(p.form.Label6.Caption(), "追いつく　その３");
}

// A fault's message box does not block the window: saved again without the
// fault, the file shows and the box goes.
TEST_F(ProblemOpenerTest, TheFaultsBoxGoesWhenTheFileIsFixed) {
  Program own;
  own.window.show();
  const QByteArray text = Text("oitsuku.toml");
  const QString path = Write("fixed.toml", text);
  ASSERT_TRUE(own.opener.Open(path));
  const auto boxes = [&own] {
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible() && widget->parentWidget() == &own.window)
        ++shown;
    return shown;
  };
  Write("fixed.toml", QByteArray(text).replace("start = 10", "start = -1"));
  ASSERT_TRUE(Until([&boxes] { return boxes() == 1; }));
  Write("fixed.toml", QByteArray(text).replace("弟に追いつく", "直した"));
  EXPECT_TRUE(Until([&own, &boxes] { return own.form.Label6.Caption() == "直した" && boxes() == 0; }));
}

}  // namespace
}  // namespace wg::test
