// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/board/qtboarddialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace wg::qt {

QString QtBoardDialogs::SaveFileName(QWidget* parent, const QString& suggested) {
  // Each type with the ending its name takes; the first ending is the one
  // a name typed without one gets.
  const struct {
    const char* filter;
    const char* suffix;
  } types[] = {{"PNG 画像 (*.png)", "png"},
               {"JPEG 画像 (*.jpg *.jpeg)", "jpg"},
               {"BMP 画像 (*.bmp)", "bmp"},
               {"PDF (*.pdf)", "pdf"}};
  QStringList filters;
  for (const auto& type : types) filters << QString::fromUtf8(type.filter);
  QFileDialog dialog(parent, QString::fromUtf8("画面を保存"), QFileInfo(suggested).path(),
                     filters.join(QStringLiteral(";;")));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(QFileInfo(suggested).fileName());
  // Said where the type is chosen: the saving adds .png to any other name.
  dialog.setLabelText(QFileDialog::FileType, QString::fromUtf8("種類（ほかの名前には .png が付きます）:"));
  // A name typed without an ending takes the one of the chosen type, before
  // the dialog asks whether to replace a file of that name.
  dialog.setDefaultSuffix(QStringLiteral("png"));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters, &types](const QString& filter) {
    const qsizetype k = filters.indexOf(filter);
    dialog.setDefaultSuffix(QString::fromLatin1(types[k < 0 ? 0 : k].suffix));
  });
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

bool QtBoardDialogs::Print(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QString::fromUtf8("画面を印刷"));
  return dialog.exec() == QDialog::Accepted;
}

void QtBoardDialogs::Failed(QWidget* parent, const QString& title, const QString& message) {
  QMessageBox::warning(parent, title, message);
}

}  // namespace wg::qt
