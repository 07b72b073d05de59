// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/board/boardkeys.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPrinter>
#include <QShortcut>
#include <QStandardPaths>
#include <QWidget>

#include "platform/qt/board/boardfile.h"
#include "platform/qt/board/boardpicture.h"
#include "platform/qt/views/canvasview.h"
#include "platform/qt/views/formview.h"

namespace wg::qt {

BoardKeys::BoardKeys(QWidget& window, FormView& board, CanvasClient& canvas, const EventPass& events)
    : window(window), board(board), canvas(canvas), events(events) {
  const struct {
    QKeySequence key;
    void (BoardKeys::*action)();
    bool repeats;
  } keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_C), &BoardKeys::Copy, false},
      {QKeySequence(Qt::CTRL | Qt::Key_S), &BoardKeys::Save, false},
      {QKeySequence(Qt::CTRL | Qt::Key_P), &BoardKeys::Print, false},
      // Held down, the pen's keys go back or forward step after step.
      {QKeySequence(Qt::CTRL | Qt::Key_Z), &BoardKeys::Undo, true},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &BoardKeys::Redo, true},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), &BoardKeys::Redo, true},
  };
  // A line edit with the focus claims its own copy and undo keys before a
  // window's shortcut sees them, so the text boxes keep those meanings.
  for (const auto& key : keys) {
    auto* shortcut = new QShortcut(key.key, &window, [this, action = key.action] { (this->*action)(); });
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(key.repeats);
    shortcuts.push_back(shortcut);
  }
}

BoardKeys::~BoardKeys() {
  for (QShortcut* shortcut : shortcuts) delete shortcut;
}

QString BoardKeys::SuggestedPath(const QDateTime& now) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("walkgraph-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
                               QStringLiteral(".png"));
}

void BoardKeys::Copy() {
  if (events.Ending()) return;
  QGuiApplication::clipboard()->setImage(BoardImage(board, PictureRatio));
}

// The dialog waits in a loop of its own, and so does the run that this key
// came in during; the program ending closes the dialog as if cancelled.
void BoardKeys::Save() {
  if (events.Ending()) return;
  const QString chosen = dialogs->SaveFileName(&window, SuggestedPath(QDateTime::currentDateTime()));
  if (chosen.isEmpty() || events.Ending()) return;
  // A name that ends in no format of ours is a PNG, and named so.
  const QString path = WithFormatSuffix(chosen);
  const QString reason = SaveBoard(board, path);
  if (reason.isEmpty()) return;
  dialogs->Failed(&window, QString::fromUtf8("保存できません"),
                  QString::fromUtf8("「%1」を保存できませんでした。\n%2").arg(QDir::toNativeSeparators(path), reason));
}

void BoardKeys::Print() {
  if (events.Ending()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  // The same margin as a saved PDF's, where the printer allows it; the
  // dialog lets the teacher choose another.
  printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  printer.setDocName(board.windowTitle());
  if (!dialogs->Print(&window, printer) || events.Ending()) return;
  const QString reason = PrintBoard(printer, board);
  if (reason.isEmpty()) return;
  QString message = QString::fromUtf8("画面を印刷できませんでした。\n%1").arg(reason);
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    message = QString::fromUtf8("「%1」に印刷できませんでした。\n%2")
                  .arg(QDir::toNativeSeparators(printer.outputFileName()), reason);
  }
  dialogs->Failed(&window, QString::fromUtf8("印刷できません"), message);
}

void BoardKeys::Undo() {
  canvas.Undo();
}

void BoardKeys::Redo() {
  canvas.Redo();
}

}  // namespace wg::qt
