// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "app/program.h"
#include "platform/qt/board/boardfile.h"
#include "platform/qt/board/boardpicture.h"
#include "platform/qt/views/canvasview.h"
#include "tests/qt/imagecompare.h"
#include "tests/qt/qtfixture.h"
#include "tests/qt/sharpness.h"

namespace wg {
namespace {

// Answers the board's questions from the test.
struct ScriptedDialogs : qt::BoardDialogs {
  QString SaveFileName(QWidget*, const QString& suggested) override {
    suggestions.push_back(suggested);
    return name;
  }
  bool Print(QWidget*, QPrinter& printer) override {
    ++printAsked;
    if (!printTo.isEmpty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(printTo);
    }
    return !printTo.isEmpty();
  }
  void Failed(QWidget*, const QString&, const QString& message) override { failures.push_back(message); }

  QString name;
  QString printTo;
  int printAsked = 0;
  std::vector<QString> suggestions;
  std::vector<QString> failures;
};

class Board : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::App(); }
  void SetUp() override {
    p.keys.UseDialogs(dialogs);
    p.window.show();
    p.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
    ASSERT_TRUE(folder.isValid());
  }
  qt::CanvasClient& Canvas() { return *static_cast<qt::CanvasView*>(p.view.WidgetOf(p.form.gamen))->Client(); }
  // A key as the display delivers it, to whatever has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(p.window.windowHandle(), key, modifiers);
    QApplication::processEvents();
  }
  void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
    QWidget& canvas = Canvas();
    QTest::mousePress(&canvas, button, Qt::NoModifier, from);
    for (int i = 1; i <= 8; ++i) QTest::mouseMove(&canvas, from + (to - from) * i / 8);
    QTest::mouseRelease(&canvas, button, Qt::NoModifier, to);
    QApplication::processEvents();
  }
  QRgb OnScreen(int x, int y) { return p.window.grab().toImage().pixel(test::QtProgram::OnCanvas(x, y)) & 0xFFFFFF; }
  // The two blue strokes that the sharpness check looks for.
  void DrawSharpnessStrokes() {
    p.form.gamen.SetDrawWidth(3);
    p.form.gamen.DrawLine(100, 300, 200, 300, 0x0000FF);
    p.form.gamen.DrawLine(100, 350, 200, 390, 0x0000FF);
    QApplication::processEvents();
  }

  Program p;
  ScriptedDialogs dialogs;
  QTemporaryDir folder;
};

// At ratio 1 the picture is the window as the screen shows it, in every
// state that paints differently: the initial screen, the graphs and a
// drawing, the eraser cursor and text typed into the speed box.
TEST_F(Board, AtRatioOneThePictureIsTheWindow) {
  const struct {
    const char* what;
    std::function<void()> act;
  } rows[] = {
      {"the initial screen", [] {}},
      {"the graphs and a drawing", [this] {
         p.form.Command7.Click();
         DrawSharpnessStrokes();
       }},
      {"the eraser's cursor", [this] { qobject_cast<QAbstractButton*>(p.view.WidgetOf(p.form.Option1[7]))->click(); }},
      {"typed speed", [this] { p.form.Combo1.SetText("35"); }},
  };
  for (const auto& row : rows) {
    row.act();
    QApplication::processEvents();
    const QImage screen = p.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = qt::BoardImage(p.view, 1);
    ASSERT_EQ(picture.size(), screen.size()) << row.what;
    EXPECT_EQ(test::DifferingPixels(picture, screen), 0) << row.what;
  }
}

// At ratio 2 on a screen of ratio 1, lines, texts and the drawing are drawn
// at the picture's resolution, not enlarged.
TEST_F(Board, AtRatioTwoThePictureIsSharp) {
  DrawSharpnessStrokes();
  ASSERT_EQ(p.window.devicePixelRatioF(), 1);
  const QImage picture = qt::BoardImage(p.view, qt::PictureRatio).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(2048, 1374));
  test::ExpectSharpStrokes(picture);
  const test::Column start = test::Scan(picture, 2 * 140, 2 * 590, 2 * 610, 0xFFFF0000);
  EXPECT_EQ(start.matching, 10);
  EXPECT_TRUE(start.hardEdges);
  EXPECT_GT(test::SplitBlocks(picture, QRect(2 * 8, 2 * 8, 2 * 250, 2 * 35)), 100) << "the title";
  EXPECT_GT(test::SplitBlocks(picture, QRect(2 * 930, 2 * 10, 2 * 76, 2 * 28)), 40) << "the caption of 終了";
}

// Maximised or full screen, the picture is still the layout's, and sharp:
// the drawing shown at the window's scale comes from its master.
TEST_F(Board, AScaledWindowGivesTheSamePicture) {
  DrawSharpnessStrokes();
  const QImage unscaled = qt::BoardImage(p.view, 1);
  for (const QSize window : {QSize(1536, 1031), QSize(1920, 1080), QSize(2048, 1374)}) {
    p.window.resize(window);
    QApplication::processEvents();
    ASSERT_NE(p.window.Scale(), 1);
    const QImage sharp = qt::BoardImage(p.view, qt::PictureRatio).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sharp.size(), QSize(2048, 1374));
    test::ExpectSharpStrokes(sharp);
    const QImage plain = qt::BoardImage(p.view, 1);
    // Only the drawing may differ, resampled from the master.
    int outside = 0;
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) {
        const bool drawing = QRect(282 + 95, 98 + 295, 110, 100).contains(x, y);
        outside += !drawing && plain.pixel(x, y) != unscaled.pixel(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(outside, 0) << window.width();
  }
}

// The text of a PDF, or an empty string where pdftotext is missing.
QString PdfText(const QString& path) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
  QProcess extract;
  extract.start("pdftotext", {path, "-"});
  extract.waitForFinished();
  // Some faces (Noto Sans CJK) share a glyph between a kanji and its Kangxi
  // radical, and the PDF may name it by the radical: read as the same text.
  QString text;
  for (const char32_t c : QString::fromUtf8(extract.readAllStandardOutput()).toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    text += c >= 0x2E80 && c < 0x2FE0 ? one.normalized(QString::NormalizationForm_KC) : one;
  }
  return text;
}

// One page of A4 landscape holding the board's texts as text.
void ExpectBoardPdf(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF")) << path.toStdString();
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
  // A4 landscape, 842 x 595 points.
  EXPECT_TRUE(bytes.contains("/MediaBox [0 0 841.89") || bytes.contains("/MediaBox [0 0 842")) << path.toStdString();
  EXPECT_TRUE(bytes.contains("/Font")) << "no text in " << path.toStdString();
  const QString text = PdfText(path);
  if (text.isNull()) return;
  for (const char* expected : {"学校からＡ湖まで", "初期画面", "終了", "3200"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in " << text.toStdString();
  }
}

TEST_F(Board, APdfHoldsTheTexts) {
  const QString path = folder.filePath("board.pdf");
  EXPECT_EQ(qt::SaveBoard(p.view, path), "");
  ExpectBoardPdf(path);
}

// Ctrl+C copies the board as a picture, except where the focus is in a box
// of text: there it copies the selected text.
TEST_F(Board, CtrlCCopiesTheBoardOrTheSelectedText) {
  auto* combo = qobject_cast<QComboBox*>(p.view.WidgetOf(p.form.Combo1));
  auto* clock = qobject_cast<QLineEdit*>(p.view.WidgetOf(p.form.Text1));
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(clock, nullptr);
  const struct {
    const char* what;
    QWidget* focus;
    const char* text;  // nullptr: the board's picture
  } rows[] = {
      {"the canvas", &Canvas(), nullptr},
      {"a button", p.view.WidgetOf(p.form.Command1), nullptr},
      {"a toggle", p.view.WidgetOf(p.form.Check5), nullptr},
      {"the speed box", combo, "20"},
      {"the clock", clock, "0.0"},
  };
  for (const auto& row : rows) {
    QGuiApplication::clipboard()->clear();
    row.focus->setFocus(Qt::TabFocusReason);
    if (row.focus == combo) combo->lineEdit()->selectAll();
    if (row.focus == clock) clock->selectAll();
    Press(Qt::Key_C);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr) << row.what;
    if (row.text == nullptr) {
      const QImage image = QGuiApplication::clipboard()->image();
      EXPECT_EQ(image.size(), QSize(2048, 1374)) << row.what;
      EXPECT_FALSE(copied->hasText()) << row.what;
    } else {
      EXPECT_FALSE(copied->hasImage()) << row.what;
      EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed().toStdString(), row.text) << row.what;
    }
  }
}

// The copy has the drawing in it.
TEST_F(Board, TheCopyHoldsTheDrawing) {
  Drag({100, 300}, {160, 300});
  Canvas().setFocus();
  Press(Qt::Key_C);
  const QImage image = QGuiApplication::clipboard()->image();
  ASSERT_EQ(image.size(), QSize(2048, 1374));
  EXPECT_EQ(image.pixel(2 * (282 + 130), 2 * (98 + 300)) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(Board, CtrlSWritesAPngOrAPdfByTheName) {
  p.form.gamen.SetDrawWidth(6);
  p.form.gamen.DrawLine(100, 300, 160, 300, 0xFF0000);
  const struct {
    const char* name;
    const char* written;  // the file that comes out
    QByteArray magic;     // its first bytes
  } rows[] = {
      {"board.png", "board.png", "\x89PNG"},      {"board.PNG", "board.PNG", "\x89PNG"},
      {"board.pdf", "board.pdf", "%PDF"},          {"board.PDF", "board.PDF", "%PDF"},
      {"board.jpg", "board.jpg", "\xFF\xD8\xFF"}, {"board.JPEG", "board.JPEG", "\xFF\xD8\xFF"},
      {"board.bmp", "board.bmp", "BM"},            {"board", "board.png", "\x89PNG"},
      {"board.txt", "board.txt.png", "\x89PNG"},   {"board.png.gif", "board.png.gif.png", "\x89PNG"},
  };
  for (const auto& row : rows) {
    dialogs.name = folder.filePath(row.name);
    const QString written = folder.filePath(row.written);
    Press(Qt::Key_S);
    ASSERT_EQ(dialogs.failures.size(), 0u) << dialogs.failures.front().toStdString();
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.name << " gave no " << row.written;
    EXPECT_TRUE(file.read(8).startsWith(row.magic)) << row.name;
    file.close();
    if (row.magic == "%PDF") {
      ExpectBoardPdf(written);
    } else {
      const QImage image(written);
      ASSERT_EQ(image.size(), QSize(2048, 1374)) << row.name;
      // JPEG is lossy: near the pen's red.
      const QRgb ink = image.pixel(2 * (282 + 130), 2 * (98 + 300));
      EXPECT_GT(qRed(ink), 230) << row.name;
      EXPECT_LT(qGreen(ink) + qBlue(ink), 40) << row.name;
    }
    // Nothing else is written: no second file, no file under the name typed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{row.written}) << row.name;
    QFile::remove(written);
  }
  ASSERT_EQ(dialogs.suggestions.size(), std::size(rows));
  EXPECT_TRUE(QFileInfo(dialogs.suggestions[0]).fileName().startsWith("walkgraph-"));
}

// Reached with Tab, the canvas shows a focus frame as the buttons do: drawn
// around it, outside its border, so outside the graph, at the layout's size
// and scaled down; no picture of the board has it.
TEST_F(Board, TheCanvasShowsItsFocusOutsideTheGraph) {
  for (const QSize size : {QSize(1024, 687), QSize(800, 537)}) {
    p.window.resize(size);
    QApplication::processEvents();
    const qreal scale = p.window.Scale();
    SCOPED_TRACE(testing::Message() << "at scale " << scale);
    // Tab as the keyboard gives it, until the canvas has the focus.
    for (int k = 0; k < 40 && QApplication::focusWidget() != &Canvas(); ++k) {
      QTest::keyClick(p.window.windowHandle(), Qt::Key_Tab);
      QApplication::processEvents();
    }
    ASSERT_EQ(QApplication::focusWidget(), &Canvas());
    const QImage focused = p.window.grab().toImage();
    const QImage picture = qt::BoardImage(p.view, 1);
    QApplication::focusWidget()->clearFocus();
    QApplication::processEvents();
    const QImage unfocused = p.window.grab().toImage();
    // The picture taken while the canvas had the focus is the one without.
    EXPECT_EQ(test::DifferingPixels(picture, qt::BoardImage(p.view, 1)), 0);
    // What the focus changed lies in a ring around the canvas's box.
    const QRectF box = QRectF(p.view.geometry().topLeft() + QPointF(280, 96) * scale, QSizeF(729, 577) * scale);
    int changed = 0, inside = 0, far = 0;
    for (int y = 0; y < focused.height(); ++y) {
      for (int x = 0; x < focused.width(); ++x) {
        if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
        ++changed;
        const QPointF at(x + 0.5, y + 0.5);
        if (box.adjusted(1, 1, -1, -1).contains(at)) ++inside;
        if (!box.adjusted(-5 * scale - 1, -5 * scale - 1, 5 * scale + 1, 5 * scale + 1).contains(at)) ++far;
      }
    }
    EXPECT_GT(changed, 500) << "no focus frame to see";
    // The pens on the canvas show their own focus, not the canvas's frame.
    for (int k = 0; k < 40 && QApplication::focusWidget() != &Canvas(); ++k) {
      QTest::keyClick(p.window.windowHandle(), Qt::Key_Tab);
      QApplication::processEvents();
    }
    QTest::keyClick(p.window.windowHandle(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(Canvas().isAncestorOf(QApplication::focusWidget()));
    const QImage pens = p.window.grab().toImage();
    EXPECT_EQ(pens.pixel(box.topLeft().toPoint() - QPoint(2, 2)), unfocused.pixel(box.topLeft().toPoint() - QPoint(2, 2)));
    EXPECT_EQ(inside, 0) << "the frame reaches into the canvas";
    EXPECT_EQ(far, 0) << "the focus changed more than a frame around the canvas";
  }
}

// A cancelled dialog writes nothing and says nothing.
TEST_F(Board, CancelledSaveAndPrintDoNothing) {
  dialogs.name.clear();
  Press(Qt::Key_S);
  Press(Qt::Key_P);
  EXPECT_EQ(dialogs.suggestions.size(), 1u);
  EXPECT_EQ(dialogs.printAsked, 1);
  EXPECT_TRUE(dialogs.failures.empty());
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Where the file cannot be written: a message naming the file and the
// reason, no file (not even a partial or temporary one), and the board as
// it was.
TEST_F(Board, AnUnwritableFolderGivesAMessageAndNoFile) {
  QFile plain(folder.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  QDir(folder.path()).mkdir("locked");
  QFile::setPermissions(folder.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  struct Row {
    const char* what;
    QString name;
  };
  std::vector<Row> rows = {
      {"a folder that is not there", folder.filePath("missing/board.png")},
      {"a file where the folder should be", folder.filePath("plain/board.pdf")},
  };
  // The superuser writes into a read-only folder all the same, but not into
  // the kernel's own.
  if (geteuid() != 0) rows.push_back({"a read-only folder", folder.filePath("locked/board.png")});
  if (QFileInfo("/proc/self").exists()) rows.push_back({"a folder of the system's", "/proc/walkgraph-board.png"});
  Drag({100, 300}, {160, 300});
  const QImage before = p.window.grab().toImage();
  for (const Row& row : rows) {
    dialogs.failures.clear();
    dialogs.name = row.name;
    Press(Qt::Key_S);
    ASSERT_EQ(dialogs.failures.size(), 1u) << row.what;
    EXPECT_TRUE(dialogs.failures[0].contains(row.name)) << dialogs.failures[0].toStdString();
    EXPECT_GT(dialogs.failures[0].size(), row.name.size() + 20) << "no reason in " << dialogs.failures[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(row.name)) << row.what;
    const QStringList left = QDir(QFileInfo(row.name).path()).entryList({QFileInfo(row.name).completeBaseName() + "*"});
    EXPECT_TRUE(left.isEmpty()) << row.what << ": " << left.join(' ').toStdString();
  }
  EXPECT_EQ(p.window.grab().toImage(), before);
  EXPECT_EQ(OnScreen(130, 300), 0xFF0000u);
}

TEST_F(Board, CtrlPPrintsTheBoardOnOnePage) {
  dialogs.printTo = folder.filePath("printed.pdf");
  Press(Qt::Key_P);
  EXPECT_EQ(dialogs.printAsked, 1);
  EXPECT_TRUE(dialogs.failures.empty());
  ExpectBoardPdf(dialogs.printTo);
}

TEST_F(Board, TheSaveDialogStartsInThePicturesFolder) {
  const QByteArray home = qgetenv("HOME");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", folder.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
  const QDateTime at(QDate(2024, 3, 5), QTime(9, 7, 59));
  EXPECT_EQ(qt::BoardKeys::SuggestedPath(at), folder.filePath("walkgraph-2024-03-05-0907.png"));
  QDir(folder.path()).mkdir("Pictures");
  EXPECT_EQ(qt::BoardKeys::SuggestedPath(at), folder.filePath("Pictures/walkgraph-2024-03-05-0907.png"));
  qputenv("HOME", home);
  if (config.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", config);
  }
}

// The keys reach the drawing wherever the focus is, except in a box of
// text, where they take back what was typed.
TEST_F(Board, CtrlZTakesBackAStrokeAndTheRedoKeysBringItBack) {
  Drag({100, 300}, {160, 300});
  Drag({100, 350}, {160, 350});
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QRgb first, second;
  } rows[] = {
      {Qt::Key_Z, Qt::ControlModifier, 0xFF0000, 0xFFFFFF},
      {Qt::Key_Z, Qt::ControlModifier, 0xFFFFFF, 0xFFFFFF},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 0xFF0000, 0xFFFFFF},
      {Qt::Key_Y, Qt::ControlModifier, 0xFF0000, 0xFF0000},
      {Qt::Key_Y, Qt::ControlModifier, 0xFF0000, 0xFF0000},
      {Qt::Key_Z, Qt::ControlModifier, 0xFF0000, 0xFFFFFF},
  };
  p.view.WidgetOf(p.form.Command1)->setFocus();
  for (const auto& row : rows) {
    Press(row.key, row.modifiers);
    EXPECT_EQ(OnScreen(130, 300), row.first);
    EXPECT_EQ(OnScreen(130, 350), row.second);
  }
  // A wipe, then the drawing comes back; the reset stays done.
  const float parked = p.form.Line9.X2();
  p.form.Command7.Click();
  ASSERT_NE(p.form.Line9.X2(), parked);
  Drag({300, 300}, {300, 300}, Qt::RightButton);
  EXPECT_EQ(OnScreen(130, 300), 0xFFFFFFu);
  Press(Qt::Key_Z);
  EXPECT_EQ(OnScreen(130, 300), 0xFF0000u);
  EXPECT_EQ(p.form.Line9.X2(), parked) << "the reset stays done";

  auto* combo = qobject_cast<QComboBox*>(p.view.WidgetOf(p.form.Combo1));
  combo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(p.window.windowHandle(), Qt::Key_End);
  QTest::keyClick(p.window.windowHandle(), Qt::Key_5);
  EXPECT_EQ(p.form.Combo1.Text(), "205");
  Press(Qt::Key_Z);
  EXPECT_EQ(p.form.Combo1.Text(), "20");
  EXPECT_EQ(OnScreen(130, 300), 0xFF0000u);
}

}  // namespace
}  // namespace wg
