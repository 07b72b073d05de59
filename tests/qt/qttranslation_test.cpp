// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/qt/window/qttranslation.h"
#include "tests/qt/qtfixture.h"

namespace wg {
namespace {

// Under a Japanese locale Qt's own dialogs speak Japanese: the buttons of a
// message box, the save dialog's buttons and labels, the print dialog's
// buttons. Without the translation every one of them is in English.
TEST(QtTranslation, QtsDialogsSpeakJapanese) {
  QApplication& app = test::App();
  ASSERT_TRUE(qt::InstallQtTranslation(app, QLocale(QLocale::Japanese, QLocale::Japan)));
  QMessageBox box(QMessageBox::Warning, "t", "m", QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Save);
  QFileDialog files(nullptr, "t");
  files.setOption(QFileDialog::DontUseNativeDialog);
  files.setAcceptMode(QFileDialog::AcceptSave);
  QPrinter printer;
  QPrintDialog print(&printer);
  const auto texts = [](const QWidget& dialog) {
    QStringList all;
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) all << b->text();
    for (const QLabel* l : dialog.findChildren<QLabel*>()) all << l->text();
    return all;
  };
  const struct {
    const char* what;
    QStringList shown;
    const char* japanese;
  } rows[] = {
      {"the message box's Cancel", texts(box), "キャンセル"},
      {"the message box's Save", texts(box), "保存"},
      {"the save dialog's Save", texts(files), "保存(&S)"},
      {"the save dialog's file name", texts(files), "ファイル名(&N):"},
      {"the save dialog's Cancel", texts(files), "キャンセル"},
      {"the print dialog's Print", texts(print), "印刷(&P)"},
  };
  for (const auto& row : rows) {
    EXPECT_TRUE(row.shown.contains(QString::fromUtf8(row.japanese))) << row.what << ": " << row.shown.join(" | ").toStdString();
  }
}

// A language Qt has no translation for leaves Qt's English, and says so.
TEST(QtTranslation, NoTranslationLeavesEnglish) {
  EXPECT_FALSE(qt::InstallQtTranslation(test::App(), QLocale(QLocale::Zulu)));
}

}  // namespace
}  // namespace wg
