// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/draftform.h"
#include "app/linkwindow.h"
#include "app/problemopener.h"
#include "model/draftcheck.h"
#include "model/problem.h"
#include "platform/qt/reader/readernotice.h"
#include "platform/services/eventpass.h"
#include "stage/form1.h"

namespace wg {

// "問題を作る": a window of its own beside the board, so that the board keeps
// its layout. The lesson is the preview: each change shows the problem as it
// stands as after "グラフ表示", or, while a field has a fault, the last sound
// problem with the fault beside its field. Closed without "授業で使う", the
// board goes back to the problem it had.
class ProblemEditor : public QWidget {
 public:
  ProblemEditor(Form1& form, ProblemOpener& opener, QWidget& board, TickCounter& ticks);

  // Ctrl+E: shows the editor with the problem on screen, or raises it.
  void Open();
  // The starting points: the problem on screen, a file, a plain template.
  void StartFrom(const model::ProblemDraft& draft);
  void StartFromScreen();
  void StartFromFile();

  // "保存", "授業で使う": each refuses a faulty problem and puts the focus on
  // its fault. True when done.
  bool Save();
  bool Use();
  // "リンク": the page's address with the problem, and its QR code.
  bool ShowLink();
  LinkWindow& Link() { return linkWindow; }
  // The board's scale, by which the QR code grows on a projector.
  std::function<double()> BoardScale = [] { return 1.0; };

  DraftForm& Fields() { return fields; }
  const model::DraftCheck& Check() const { return check; }
  // What the editor last showed on the board.
  const std::optional<model::Problem>& Shown() const { return shown; }

  // The file dialogs, replaced in the tests.
  std::function<QString()> AskForFile;
  std::function<QString()> AskSaveFile;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void PlaceBesideBoard();
  void FitFieldsAcross();
  void Changed();
  void FocusFault();
  void ShowStatus(const QString& text, bool always = false);

  Form1& form;
  ProblemOpener& opener;
  QWidget& board;
  // Holds the fields; made and owned by the window's layout.
  QScrollArea* scroll = nullptr;
  DraftForm fields;
  QLabel status;
  // Tells a screen reader a fault as it comes to a field, and the line below
  // the fields.
  qt::ReaderNotice notice;
  model::DraftCheck check;
  std::optional<model::Problem> shown;
  // The problem on the board when the editor opened, and whether the lesson
  // took the edited one.
  std::optional<model::Problem> before;
  bool used = false;
  QString savedPath;
  LinkWindow linkWindow{this};
};

}  // namespace wg
