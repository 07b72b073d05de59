// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and printing to a file on a full disk: run by fulldisk.sh inside a
// mount namespace of its own, on a small file system filled to the brim,
// named by WALKGRAPH_FULL_DIR. In it stands kept.png, written before it
// filled up.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>

#include "app/program.h"
#include "platform/qt/board/boarddialogs.h"
#include "tests/qt/qtfixture.h"

namespace wg {
namespace {

struct ScriptedDialogs : qt::BoardDialogs {
  QString SaveFileName(QWidget*, const QString&) override { return name; }
  bool Print(QWidget*, QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    return true;
  }
  void Failed(QWidget*, const QString&, const QString& message) override { failures.push_back(message); }
  QString name;
  std::vector<QString> failures;
};

class FullDisk : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::App(); }
  void SetUp() override {
    ASSERT_FALSE(folder.path().isEmpty()) << "run by fulldisk.sh, which names the full folder";
    p.keys.UseDialogs(dialogs);
    p.window.show();
    QApplication::processEvents();
    kept = ReadAll(folder.filePath("kept.png"));
    ASSERT_FALSE(kept.isEmpty());
    listing = folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
  }
  static QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QDir folder{QString::fromLocal8Bit(qgetenv("WALKGRAPH_FULL_DIR"))};
  ScriptedDialogs dialogs;
  QByteArray kept;
  QStringList listing;
  Program p;
};

// Each way of keeping the board says in Japanese that the disk is full,
// names the file, writes nothing (not a byte, not a temporary file) and
// leaves a file of the same name as it was.
TEST_F(FullDisk, EachWayOfKeepingTheBoardSaysSoAndWritesNothing) {
  const struct {
    const char* what;
    const char* name;
    bool print;
  } rows[] = {
      {"a PNG", "board.png", false},     {"a PDF", "board.pdf", false},   {"a JPEG", "board.jpg", false},
      {"print to a file", "printed.pdf", true}, {"a PNG over a kept one", "kept.png", false},
      {"print over a kept file", "kept.png", true},
  };
  p.form.Command7.Click();
  QApplication::processEvents();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    dialogs.failures.clear();
    dialogs.name = folder.filePath(row.name);
    if (row.print) {
      p.keys.Print();
    } else {
      p.keys.Save();
    }
    ASSERT_EQ(dialogs.failures.size(), 1u);
    const QString& message = dialogs.failures.front();
    EXPECT_TRUE(message.contains(QString::fromUtf8("ディスクがいっぱいです"))) << message.toStdString();
    EXPECT_TRUE(message.contains(row.name)) << message.toStdString();
    EXPECT_EQ(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), listing);
    EXPECT_EQ(ReadAll(folder.filePath("kept.png")), kept);
  }
}

}  // namespace
}  // namespace wg
