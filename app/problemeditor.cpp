// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/problemeditor.h"

#include <QCloseEvent>
#include <algorithm>
#include <cmath>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "model/problemfile.h"
#include "platform/qt/reader/accessibleviews.h"

namespace wg {

ProblemEditor::ProblemEditor(Form1& form, ProblemOpener& opener, QWidget& board, TickCounter& ticks)
    : QWidget(&board, Qt::Window), form(form), opener(opener), board(board), notice(this, ticks) {
  setWindowTitle(QStringLiteral("問題を作る"));
  auto* layout = new QVBoxLayout(this);

  auto* starts = new QHBoxLayout;
  layout->addLayout(starts);
  starts->addWidget(new QLabel(QStringLiteral("始めから:")));
  const auto startButton = [this, starts](const QString& text, std::function<void()> action) {
    auto* button = new QPushButton(text);
    starts->addWidget(button);
    connect(button, &QPushButton::clicked, this, std::move(action));
  };
  startButton(QStringLiteral("画面の問題"), [this] { StartFromScreen(); });
  startButton(QStringLiteral("ファイルから…"), [this] { StartFromFile(); });
  startButton(QStringLiteral("白紙（１人、１区間）"), [this] { StartFrom(model::TemplateDraft()); });
  starts->addStretch(1);

  scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  // Tab goes through the fields themselves: the area would be a stop with no name.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(&fields);
  layout->addWidget(scroll, 1);

  status.setWordWrap(true);
  layout->addWidget(&status);

  auto* ends = new QHBoxLayout;
  layout->addLayout(ends);
  auto* save = new QPushButton(QStringLiteral("保存…"));
  auto* use = new QPushButton(QStringLiteral("授業で使う"));
  auto* link = new QPushButton(QStringLiteral("リンク…"));
  ends->addStretch(1);
  ends->addWidget(link);
  ends->addWidget(save);
  connect(link, &QPushButton::clicked, this, [this] { ShowLink(); });
  ends->addWidget(use);
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(use, &QPushButton::clicked, this, [this] { Use(); });

  fields.Changed = [this] { Changed(); };
  fields.FaultCame = [this](const QString& fault) { notice.Tell(fault.toStdString(), true); };

  AskForFile = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("問題を開く"), QFileInfo(savedPath).absolutePath(),
                                        QStringLiteral("問題 (*.toml);;すべてのファイル (*)"));
  };
  AskSaveFile = [this] {
    QString start = savedPath;
    if (start.isEmpty())
      start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/" +
              QString::fromStdString(fields.Draft().Title) + ".toml";
    QString file = QFileDialog::getSaveFileName(this, QStringLiteral("問題を保存"), start,
                                                QStringLiteral("問題 (*.toml)"));
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += ".toml";
    return file;
  };
  resize(760, 640);
  // The notice's reader object is ours only once it is built whole.
  qt::RenewAccessible(*this);
}

void ProblemEditor::Open() {
  const bool opening = !isVisible();
  if (opening) {
    before = form.Schedule()->Of();
    used = false;
    shown = before;
    fields.Show(model::DraftOf(*before));
    check = model::CheckDraft(fields.Draft());
    fields.ShowFault({}, {});
    status.clear();
    FitFieldsAcross();
    PlaceBesideBoard();
  }
  show();
  raise();
  activateWindow();
  // The board is the preview: it shows the problem as the fields hold it from the start.
  if (opening) form.Command7.Click();
}

void ProblemEditor::PlaceBesideBoard() {
  // Beside the board where the screen has room; where it has room only for
  // both side by side, the board moves over to make it; else the editor
  // stands over the board's right part.
  const QRect screen = board.screen() != nullptr ? board.screen()->availableGeometry() : QRect();
  QRect frame = board.frameGeometry();
  const bool boardMovable = !board.isMaximized() && !board.isFullScreen();
  if (!screen.isEmpty() && boardMovable && frame.right() + 1 + width() > screen.right() &&
      frame.width() + width() <= screen.width()) {
    const int left = screen.left() + (screen.width() - frame.width() - width()) / 2;
    board.move(board.pos() + QPoint(left - frame.left(), 0));
    frame.moveLeft(left);
  }
  int x = frame.right() + 1;
  if (!screen.isEmpty() && x + width() > screen.right()) x = std::max(screen.left(), screen.right() - width());
  move(x, frame.top());
}

// A face wider than the layout's makes a leg's row wider than the window's
// first width: the window takes the width its fields need, so that no field
// stands beyond a scroll across.
void ProblemEditor::FitFieldsAcross() {
  const int across = fields.minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() +
                     2 * scroll->frameWidth();
  scroll->setMinimumWidth(across);
  resize(std::max(width(), minimumSizeHint().width()), height());
}

void ProblemEditor::StartFrom(const model::ProblemDraft& draft) {
  fields.Show(draft);
  status.clear();
  Changed();
}

void ProblemEditor::StartFromScreen() { StartFrom(model::DraftOf(before ? *before : form.Schedule()->Of())); }

void ProblemEditor::StartFromFile() {
  const QString file = AskForFile();
  if (file.isEmpty()) return;
  const model::ProblemRead read = model::ReadProblemFile(file.toStdString());
  if (!read.Read) {
    ShowStatus(QString::fromStdString(read.Fault));
    return;
  }
  savedPath = file;
  StartFrom(model::DraftOf(*read.Read));
}

void ProblemEditor::Changed() {
  check = model::CheckDraft(fields.Draft());
  fields.ShowFault(check.Field, QString::fromStdString(check.Fault));
  // A fault no field holds is told below the fields.
  ShowStatus(check.Field.Of == model::DraftField::None ? QString::fromStdString(check.Fault) : QString());
  if (!check.Sound || (shown && *shown == *check.Sound)) return;
  shown = check.Sound;
  form.SetProblem(*check.Sound);
  form.Command7.Click();
}

// The line below the fields stands where no focus goes: a screen reader is
// told it as it comes, a fault once, what a press of 保存 did each time.
void ProblemEditor::ShowStatus(const QString& text, bool always) {
  if (text == status.text() && !always) return;
  status.setText(text);
  if (!text.isEmpty()) notice.Tell(text.toStdString(), true);
}

void ProblemEditor::FocusFault() {
  if (QWidget* widget = fields.FocusOf(check.Field)) {
    widget->setFocus(Qt::OtherFocusReason);
    scroll->ensureWidgetVisible(widget);
  }
}

bool ProblemEditor::Save() {
  if (!check.Sound) {
    FocusFault();
    return false;
  }
  const QString file = AskSaveFile();
  if (file.isEmpty()) return false;
  QSaveFile out(file);
  const QByteArray text = QByteArray::fromStdString(model::SavedDraft(fields.Draft()));
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
    ShowStatus(QStringLiteral("保存できません: ") + file, true);
    return false;
  }
  savedPath = file;
  ShowStatus(QStringLiteral("保存しました: ") + file, true);
  return true;
}

bool ProblemEditor::ShowLink() {
  if (!check.Sound) {
    FocusFault();
    return false;
  }
  // Four screen pixels a module at the layout's size, more on a larger board.
  const int pixels = static_cast<int>(std::ceil(4 * std::max(1.0, BoardScale())));
  linkWindow.ShowFor(QByteArray::fromStdString(model::SavedDraft(fields.Draft())), pixels);
  return true;
}

bool ProblemEditor::Use() {
  if (!check.Sound) {
    FocusFault();
    return false;
  }
  used = true;
  // The file shown before no longer stands for the lesson's problem.
  opener.Forget();
  form.SetProblem(*check.Sound);
  close();
  return true;
}

void ProblemEditor::closeEvent(QCloseEvent* event) {
  // Only while the board still shows the editor's problem: one opened since
  // with Ctrl+O, or a watched file saved again, stays.
  if (!used && before && shown && !(*shown == *before) && form.Schedule()->Of() == *shown) form.SetProblem(*before);
  shown.reset();
  before.reset();
  QWidget::closeEvent(event);
}

}  // namespace wg
