// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qtboarddialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace wg::qt {

QString QtBoardDialogs::SaveFileName(QWidget* parent, const QString& suggested) {
  const QString png = QString::fromUtf8("PNG 画像 (*.png)");
  const QString pdf = QString::fromUtf8("PDF (*.pdf)");
  QFileDialog dialog(parent, QString::fromUtf8("画面を保存"), QFileInfo(suggested).path(),
                     png + QStringLiteral(";;") + pdf);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile(QFileInfo(suggested).fileName());
  // A name typed without an ending takes the one of the chosen type, before
  // the dialog asks whether to replace a file of that name.
  dialog.setDefaultSuffix(QStringLiteral("png"));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, pdf](const QString& filter) {
    dialog.setDefaultSuffix(filter == pdf ? QStringLiteral("pdf") : QStringLiteral("png"));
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
