// SPDX-License-Identifier: GPL-3.0-or-later
#include <QBuffer>
#include <QClipboard>
#include <QSettings>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "model/problemfile.h"
#include "model/qrmodules.h"
#include "platform/qt/board/boardpicture.h"
#include "platform/qt/reader/readernotice.h"
#include "tests/qt/startedprogram.h"

namespace wg::test {
namespace {

using model::DraftField;

const QString Problems = QStringLiteral(WALKGRAPH_PROBLEMS);

QImage Board(Program& p) {
  QApplication::processEvents();
  return qt::BoardImage(p.view, 1);
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

class ProblemEditorTest : public StartedProgram {
 protected:
  // The settings of a home of the tests' own, before any window reads them.
  static void SetUpTestSuite() {
    StartedProgram::SetUpTestSuite();
    static QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  }
  void SetUp() override {
    StartedProgram::SetUp();
    ASSERT_TRUE(dir.isValid());
    Press(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(p.Editor().isVisible());
  }
  void TearDown() override { p.Editor().close(); }

  QLineEdit* Edit(const DraftField& field) { return qobject_cast<QLineEdit*>(p.Editor().Fields().FieldWidget(field)); }
  // Types into a field as a teacher does: the old text selected and typed over.
  void Type(const DraftField& field, const QString& text) {
    QLineEdit* edit = Edit(field);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Delete);
    } else {
      // Key events with their text, as an input method delivers kana and
      // full-width digits.
      for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
      }
    }
    QApplication::processEvents();
  }
  QPushButton* Button(const QString& name) {
    for (QPushButton* button : p.Editor().findChildren<QPushButton*>())
      if ((button->accessibleName().isEmpty() ? button->text() : button->accessibleName()) == name &&
          button->isVisible())
        return button;
    return nullptr;
  }
  // The board of a program that shows `problem` after "グラフ表示".
  static QImage GraphOf(const model::Problem& problem) {
    Program other(problem);
    other.window.show();
    other.form.Command7.Click();
    return Board(other);
  }

  QTemporaryDir dir;
};

// Ctrl+E starts from the problem on screen; each change shows the problem as
// it stands, as after "グラフ表示", and every field is named by its label.
TEST_F(ProblemEditorTest, EachChangeRedrawsTheBoardAsAfterTheGraphButton) {
  EXPECT_EQ(Edit({DraftField::Title})->text(), "学校からＡ湖まで");
  for (const char* label : {"題名", "道のり（m）", "時間の軸（分）", "手動で止まる間隔（分）", "名前", "出発の時刻（分）"}) {
    bool found = false;
    for (QLineEdit* edit : p.Editor().findChildren<QLineEdit*>()) found = found || edit->accessibleName() == label;
    EXPECT_TRUE(found) << label;
  }
  EXPECT_EQ(Edit({DraftField::Speed, 0, 0})->accessibleName(), "速さ（m/分）");
  // Before the first change the board already shows the problem the fields hold.
  EXPECT_EQ(Board(p), GraphOf(model::LakeProblem()));

  Type({DraftField::Title}, "Ａ湖まで　その２");
  Type({DraftField::Speed, 1, 0}, "８０");
  Type({DraftField::Amount, 1, 0}, "40");
  ASSERT_TRUE(p.Editor().Check().Sound) << p.Editor().Check().Fault;
  EXPECT_EQ(p.form.Label6.Caption(), "Ａ湖まで　その２");
  EXPECT_EQ(p.Editor().Check().Sound->Walkers[1].Legs[0].Speed, 80);
  EXPECT_EQ(Board(p), GraphOf(*p.Editor().Check().Sound));
}

// A fault stands beside its field and is its accessible description; the
// board keeps the last sound problem. Each row's text is faulty from its
// first key on, so that the last sound problem is the one before it.
TEST_F(ProblemEditorTest, AFaultStandsBesideItsFieldAndTheBoardKeepsTheLastSoundProblem) {
  Type({DraftField::Title}, "直前");
  const QImage sound = Board(p);
  const struct {
    DraftField field;
    const char* typed;
    DraftField at;
    const char* fault;
  } rows[] = {
      {{DraftField::Title}, "　", {DraftField::Title}, "「title」が空白だけです"},
      {{DraftField::Far}, "学校", {DraftField::Far}, "道の両端が同じ名前です: 「学校」"},
      {{DraftField::Metres}, "0.5", {DraftField::Metres}, "道のりは1 m以上にしてください（0.5 m）"},
      {{DraftField::AxisMinutes}, "40", {DraftField::Legs, 0}, "Ｐさんの到着（50分）が時間の軸（40分）を超えています"},
      {{DraftField::Speed, 1, 0}, "-64", {DraftField::Speed, 1, 0}, "速さは正の数でなければなりません（-64）"},
      {{DraftField::Amount, 0, 2}, "", {DraftField::Amount, 0, 2}, "区間に「minutes」か「metres」がありません"},
      {{DraftField::Amount, 0, 1}, "/2", {DraftField::Amount, 0, 1},
       "「rest」の分数が読めません: \"/2\"（\"50/3\" のように書きます）"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fault);
    const QString old = Edit(row.field)->text();
    Type(row.field, row.typed);
    EXPECT_EQ(p.Editor().Fields().FaultAt(row.at), row.fault);
    EXPECT_EQ(p.Editor().Fields().FieldWidget(row.at)->accessibleDescription(), row.fault);
    EXPECT_EQ(p.form.Label6.Caption(), "直前");
    EXPECT_EQ(Board(p), sound);
    // Refused for the lesson and for a file, the focus on the fault.
    Edit({DraftField::Title})->setFocus();
    EXPECT_FALSE(p.Editor().Use());
    EXPECT_FALSE(p.Editor().Save());
    EXPECT_EQ(QApplication::focusWidget(), p.Editor().Fields().FocusOf(row.at));
    // Where the focus goes, a reader hears the fault.
    EXPECT_EQ(p.Editor().Fields().FocusOf(row.at)->accessibleDescription(), row.fault);
    Type(row.field, old);
    EXPECT_TRUE(p.Editor().Check().Sound) << p.Editor().Check().Fault;
    EXPECT_TRUE(p.Editor().Fields().FieldWidget(row.at)->accessibleDescription().isEmpty());
    EXPECT_TRUE(p.Editor().Fields().FocusOf(row.at)->accessibleDescription().isEmpty());
  }
}

// Tab goes from the starting buttons through the fields, in the order they
// stand, and then to the buttons below them; also after the fields are made
// anew for an added leg.
TEST_F(ProblemEditorTest, TabGoesThroughTheFieldsBeforeTheButtonsBelow) {
  const auto stops = [this] {
    // What Tab stops at from "白紙" on: the next widget in the chain that takes it.
    std::vector<QWidget*> at{Button("白紙（１人、１区間）")};
    while (at.size() < 200 && at.back() != Button("リンク…")) {
      QWidget* next = at.back()->nextInFocusChain();
      while ((next->focusPolicy() & Qt::TabFocus) == 0 || !next->isVisible() || !next->isEnabled())
        next = next->nextInFocusChain();
      at.push_back(next);
    }
    return at;
  };
  const auto before = [](const std::vector<QWidget*>& at, QWidget* first, QWidget* second) {
    const auto f = std::find(at.begin(), at.end(), first), s = std::find(at.begin(), at.end(), second);
    return f != at.end() && s != at.end() && f < s;
  };
  for (int added = 0; added < 2; ++added) {
    const std::vector<QWidget*> at = stops();
    ASSERT_EQ(at.back(), Button("リンク…"));
    EXPECT_EQ(at[1], Edit({DraftField::Title}));
    const int legs = static_cast<int>(p.Editor().Fields().Draft().Walkers[1].Legs.size());
    EXPECT_TRUE(before(at, Edit({DraftField::Metres}), Edit({DraftField::Name, 0})));
    EXPECT_TRUE(before(at, Edit({DraftField::Amount, 0, 2 + added}), Edit({DraftField::Name, 1})));
    EXPECT_TRUE(before(at, Edit({DraftField::Name, 1}), Edit({DraftField::Amount, 1, legs - 1})));
    Button("区間を足す")->click();
    QApplication::processEvents();
  }
}


// File → editor → file: every shipped problem and the editor's own, saved
// and drawn by walkgraph-shot, give the very board the editor showed.
TEST_F(ProblemEditorTest, ASavedFileDrawsTheBoardTheEditorShowed) {
  QStringList files;
  for (const QString& file : QDir(Problems).entryList({"*.toml"}, QDir::Files)) files << Problems + "/" + file;
  ASSERT_GE(files.size(), 6);
  files << QString();  // the template
  int n = 0;
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    if (file.isEmpty()) {
      p.Editor().StartFrom(model::TemplateDraft());
      Type({DraftField::Speed, 0, 0}, "50/3");
      Type({DraftField::AxisMinutes}, "６０");
    } else {
      p.Editor().AskForFile = [file] { return file; };
      p.Editor().StartFromFile();
    }
    ASSERT_TRUE(p.Editor().Check().Sound) << p.Editor().Check().Fault;
    if (!file.isEmpty()) {
      const model::ProblemRead read = model::ReadProblemFile(file.toStdString());
      EXPECT_TRUE(*read.Read == *p.Editor().Check().Sound);
    }
    const QString saved = dir.filePath(QStringLiteral("saved%1.toml").arg(++n));
    p.Editor().AskSaveFile = [saved] { return saved; };
    ASSERT_TRUE(p.Editor().Save());
    const model::ProblemRead again = model::ReadProblemFile(saved.toStdString());
    ASSERT_TRUE(again.Read) << again.Fault;
    EXPECT_TRUE(*again.Read == *p.Editor().Check().Sound);

    const QString shot = dir.filePath(QStringLiteral("shot%1.png").arg(n));
    QProcess process;
    process.start(QStringLiteral(WALKGRAPH_SHOT), {"--problem", saved, "--graph", shot});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile png(shot);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(png.readAll() == Png(Board(p)));
  }
}

// The line below the fields, where no focus goes, is told to a reader: a
// file that does not read, and each press of 保存, whether it saved or not.
TEST_F(ProblemEditorTest, TheLineBelowTheFieldsIsHeard) {
  const auto* notice = p.Editor().findChild<qt::ReaderNotice*>();
  ASSERT_NE(notice, nullptr);
  const auto heard = [&](const QString& text) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice->Text() == text; }, 3000)) << notice->Text().toStdString();
    return notice->Told();
  };
  const QString bad = dir.filePath(QStringLiteral("bad.toml"));
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("title = \n");
  file.close();
  p.Editor().AskForFile = [bad] { return bad; };
  p.Editor().StartFromFile();
  const QString fault = QString::fromStdString(model::ReadProblemFile(bad.toStdString()).Fault);
  ASSERT_FALSE(fault.isEmpty());
  heard(fault);

  const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/a.toml"));
  p.Editor().AskSaveFile = [nowhere] { return nowhere; };
  EXPECT_FALSE(p.Editor().Save());
  const int once = heard(QStringLiteral("保存できません: ") + nowhere);
  const QString saved = dir.filePath(QStringLiteral("a.toml"));
  p.Editor().AskSaveFile = [saved] { return saved; };
  for (int press = 1; press <= 2; ++press) {
    ASSERT_TRUE(p.Editor().Save());
    EXPECT_TRUE(QTest::qWaitFor([&] { return notice->Told() == once + press; }, 3000)) << notice->Told();
    EXPECT_EQ(notice->Text(), QStringLiteral("保存しました: ") + saved);
  }
}

// "授業で使う": the lesson goes on with the problem at its initial screen;
// closed without it, the board goes back to the problem it had.
TEST_F(ProblemEditorTest, TheLessonTakesTheProblemOnlyWhenTold) {
  // Closed unused, the lesson's problem is back at its initial screen.
  Program fresh(model::LakeProblem());
  fresh.window.show();
  const QImage lake = Board(fresh);
  Type({DraftField::Title}, "閉じれば戻る");
  EXPECT_EQ(p.form.Label6.Caption(), "閉じれば戻る");
  p.Editor().close();
  EXPECT_EQ(p.form.Label6.Caption(), "学校からＡ湖まで");
  EXPECT_EQ(Board(p), lake);

  // A problem opened meanwhile stays when the editor closes.
  p.Editor().Open();
  Type({DraftField::Title}, "開いたものが残る");
  ASSERT_TRUE(p.opener.Open(Problems + "/deai.toml"));
  p.Editor().close();
  EXPECT_EQ(p.form.Label6.Caption(), "Ａ町とＢ町の間で出会う");
  ASSERT_TRUE(p.opener.Open(Problems + "/lake.toml"));

  p.Editor().Open();
  Type({DraftField::Title}, "使う");
  ASSERT_TRUE(p.Editor().Use());
  EXPECT_FALSE(p.Editor().isVisible());
  EXPECT_EQ(p.form.Label6.Caption(), "使う");
  model::Problem used = model::LakeProblem();
  used.Title = "使う";
  Program initial(used);
  initial.window.show();
  EXPECT_EQ(Board(p), Board(initial));
}

// The starting points, and the legs added, moved and removed with the
// buttons beside them.
TEST_F(ProblemEditorTest, StartingPointsAndTheLegsButtons) {
  ASSERT_NE(Button("白紙（１人、１区間）"), nullptr);
  Button("白紙（１人、１区間）")->click();
  EXPECT_EQ(p.Editor().Fields().Draft(), model::TemplateDraft());
  EXPECT_EQ(p.form.Label6.Caption(), "新しい問題");
  EXPECT_FALSE(p.form.Command2.Enabled());

  Button("区間を足す")->click();
  ASSERT_EQ(p.Editor().Fields().Draft().Walkers[0].Legs.size(), 2u);
  EXPECT_EQ(QApplication::focusWidget(), p.Editor().Fields().FieldWidget({DraftField::Amount, 0, 1}));
  EXPECT_EQ(p.Editor().Fields().FaultAt({DraftField::Amount, 0, 1}), "区間に「minutes」か「metres」がありません");
  Type({DraftField::Amount, 0, 1}, "2");
  Type({DraftField::Amount, 0, 0}, "900");
  Type({DraftField::Speed, 0, 1}, "５０");
  ASSERT_TRUE(p.Editor().Check().Sound) << p.Editor().Check().Fault;
  Button("区間2を上へ")->click();
  EXPECT_EQ(p.Editor().Fields().Draft().Walkers[0].Legs[0].Amount, "2");
  ASSERT_TRUE(p.Editor().Check().Sound) << p.Editor().Check().Fault;
  EXPECT_EQ(p.form.Schedule()->Of().Walkers[0].Legs[0].Minutes, 2);
  Button("区間1を消す")->click();
  EXPECT_EQ(p.Editor().Fields().Draft().Walkers[0].Legs.size(), 1u);
  Type({DraftField::Amount, 0, 0}, "1000");
  Button("２人目を足す")->click();
  EXPECT_TRUE(p.form.Command2.Enabled());

  p.Editor().AskForFile = [] { return Problems + "/hitori.toml"; };
  Button("ファイルから…")->click();
  EXPECT_EQ(Edit({DraftField::Amount, 0, 0})->text(), "1000");
  EXPECT_EQ(p.form.Label6.Caption(), "公園まで歩く");
  Button("画面の問題")->click();
  EXPECT_EQ(p.form.Label6.Caption(), "学校からＡ湖まで");
}

// Every field is in sight across, whatever the face: the window is as wide
// as its widest row, a leg's, and scrolls only down. (Run with the wider
// faces too.)
TEST_F(ProblemEditorTest, TheFieldsNeedNoScrollAcross) {
  QApplication::processEvents();
  auto* scroll = p.Editor().findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "in a window " << p.Editor().width() << " wide";
}

// The heading's menu opens the editor, with the mouse alone; elsewhere no
// menu comes up.
TEST_F(ProblemEditorTest, TheHeadingsMenuOpensTheEditor) {
  p.Editor().close();
  const auto menu = [this]() -> QMenu* {
    for (QMenu* m : p.view.findChildren<QMenu*>())
      if (m->isVisible()) return m;
    return nullptr;
  };
  const struct {
    QPoint at;
    bool shown;
  } rows[] = {{{700, 600}, false}, {{60, 25}, true}};
  for (const auto& row : rows) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, row.at, p.view.mapToGlobal(row.at));
    QApplication::sendEvent(&p.view, &event);
    QApplication::processEvents();
    ASSERT_EQ(menu() != nullptr, row.shown) << row.at.x();
  }
  QMenu* shown = menu();
  QAction* edit = nullptr;
  for (QAction* action : shown->actions())
    if (action->text() == "問題を作る…") edit = action;
  ASSERT_NE(edit, nullptr);
  edit->trigger();
  shown->close();
  EXPECT_TRUE(p.Editor().isVisible());
}

// "リンク": the page's address, set once and kept, with the problem in it;
// the QR code on the screen reads back as the link, and the link's file as
// the problem.
TEST_F(ProblemEditorTest, TheLinksQrCodeReadsBackAsTheLink) {
  Type({DraftField::Title}, "リンクの問題");
  ASSERT_TRUE(p.Editor().ShowLink());
  LinkWindow& link = p.Editor().Link();
  EXPECT_TRUE(link.Link().isEmpty());

  const struct {
    const char* page;
    bool linked;
  } rows[] = {{"file:///home/teacher/walkgraph.html", false}, {"https://school.example/walkgraph.html", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.page);
    link.Page().selectAll();
    QTest::keyClicks(&link.Page(), row.page);
    EXPECT_EQ(!link.Link().isEmpty(), row.linked);
  }
  const QString made = link.Link();
  ASSERT_TRUE(made.startsWith("https://school.example/walkgraph.html#problem=")) << made.toStdString();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), made);

  const QByteArray file = QByteArray::fromBase64(made.section("#problem=", 1).toLatin1(),
                                                 QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  const model::ProblemRead read = model::ParseProblem(file.toStdString(), "link.toml");
  ASSERT_TRUE(read.Read) << read.Fault;
  EXPECT_TRUE(*read.Read == *p.Editor().Check().Sound);

  const QImage shown = link.Code().grab().toImage();
  const QString png = dir.filePath("code.png");
  ASSERT_TRUE(shown.save(png));
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), {"--raw", "-q", png});
  ASSERT_TRUE(zbar.waitForFinished(30000));
  EXPECT_EQ(zbar.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), made);
  // At least four screen pixels a module: the code with its quiet zone.
  const int modules = model::QrCodeOf(made.toStdString())->Size + 8;
  EXPECT_GE(link.Code().pixmap().width(), 4 * modules);

  // A problem whose link no code holds is still linked, without a code.
  link.ShowFor(QByteArray(model::QrMostBytes, 'a'), 4);
  EXPECT_FALSE(link.Link().isEmpty());
  EXPECT_TRUE(link.Code().pixmap().isNull());

  // Kept for the next start.
  LinkWindow again(nullptr);
  again.ShowFor("", 4);
  EXPECT_EQ(again.Page().text(), "https://school.example/walkgraph.html");
  link.close();
}

}  // namespace
}  // namespace wg::test
