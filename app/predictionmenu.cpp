// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/predictionmenu.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

#include "model/predictionfile.h"
#include "platform/qt/board/atomicwrite.h"
#include "platform/qt/views/formview.h"

namespace wg {
namespace {

// Runs an action from the event loop, not from inside the menu's own
// handling: a walk started there waits as a run does.
template <typename F>
QAction* Add(QMenu& menu, const QString& text, QObject* context, F action) {
  QAction* added = menu.addAction(text);
  // With the context as receiver, the connection ends when that object is destroyed.
  QObject::connect(added, &QAction::triggered, context, action, Qt::QueuedConnection);
  return added;
}

}  // namespace

// Makes every entry once, and leaves names, checks and enabling to Refresh(), which therefore runs
// last, when all the actions exist. It reads the form's schedule, so the form must have one by
// now. The lambdas say this->mode and this->window because the parameters of the same names hide
// the members.
PredictionMenu::PredictionMenu(predict::PredictMode& mode, Form1& form, qt::FormView& view, QWidget& window,
                               QWidget& canvas, QMenu& menu)
    : mode(mode), form(form), view(view), window(window), canvas(canvas), panel(canvas), menu(menu) {
  AskForSave = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(&this->window, QStringLiteral("予想を保存"), suggested,
                                        QStringLiteral("予想 (*.toml)"));
  };
  AskForOpen = [this] {
    return QFileDialog::getOpenFileNames(&this->window, QStringLiteral("予想を開く"), QString(),
                                         QStringLiteral("予想 (*.toml);;すべてのファイル (*)"));
  };
  ShowFault = [this](const QString& fault) {
    QMessageBox::warning(&this->window, QStringLiteral("予想"), fault);
  };
  menu.setObjectName(QStringLiteral("predictionMenu"));
  toggle = Add(menu, QStringLiteral("予想"), this, [this] { this->mode.Toggle(); });
  toggle->setCheckable(true);
  toggle->setShortcut(QKeySequence(Qt::Key_F7));
  menu.addSeparator();
  auto* group = new QActionGroup(this);
  // One entry for each walker a problem can have; Refresh() hides those the problem at hand lacks.
  // The group keeps one choice checked at a time.
  for (int w = 0; w < model::MaxWalkers; ++w) {
    QAction* choose = Add(menu, QString(), this, [this, w] { this->mode.Choose(w); });
    choose->setCheckable(true);
    group->addAction(choose);
    walkers.push_back(choose);
  }
  clear = Add(menu, QStringLiteral("消す"), this, [this] { this->mode.Clear(); });
  menu.addSeparator();
  check = Add(menu, QStringLiteral("答え合わせ"), this, [this] { this->mode.Check(); });
  walk = Add(menu, QStringLiteral("予想で歩く"), this, [this] { this->mode.Walk(); });
  menu.addSeparator();
  save = Add(menu, QStringLiteral("予想を保存…"), this, [this] { Save(); });
  open = Add(menu, QStringLiteral("予想を開く…"), this, [this] { Open(); });

  // Answers F7 anywhere in the window while the menu is closed.
  auto* key = new QShortcut(QKeySequence(Qt::Key_F7), &window);
  key->setContext(Qt::WindowShortcut);
  connect(key, &QShortcut::activated, this, [this] { this->mode.Toggle(); });
  auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F7), &window);
  menuKey->setContext(Qt::WindowShortcut);
  connect(menuKey, &QShortcut::activated, this, [this] { PopUp(); });
  // The problem may have changed since the last refresh, and the walkers' names with it.
  connect(&menu, &QMenu::aboutToShow, this, [this] { Refresh(); });
  mode.OnChanged = [this] { Refresh(); };
  Refresh();
}

void PredictionMenu::Refresh() {
  const model::Problem& problem = form.Schedule()->Of();
  // setChecked() does not emit triggered, so setting the check from the mode does not toggle the
  // mode again.
  toggle->setChecked(mode.On());
  for (int w = 0; w < static_cast<int>(walkers.size()); ++w) {
    // With two walkers, entries 0 and 1 are shown and named, and the rest hidden without touching
    // Walkers beyond its end.
    const bool there = w < static_cast<int>(problem.Walkers.size());
    walkers[w]->setVisible(there);
    walkers[w]->setEnabled(mode.On());
    if (there) walkers[w]->setText(QString::fromStdString(problem.Walkers[w].Name + "の予想"));
    walkers[w]->setChecked(w == mode.Walker());
  }
  for (QAction* action : {clear, check, walk, save, open}) action->setEnabled(mode.On());
  // Outside the mode, or before a check, the empty list hides the panel.
  panel.ShowLines(mode.On() && mode.Checked() ? mode.Lines() : std::vector<std::string>{});
  // In the mode the left button draws a prediction and the right one does
  // nothing: a reader on the graph is told so, not the pen's buttons.
  if (mode.On() && !penDescription) {
    // Kept only on the first refresh in the mode: a later one would find the prediction's text
    // here and lose the pen's.
    penDescription = canvas.accessibleDescription();
    canvas.setAccessibleDescription(QStringLiteral("左ボタンで予想を描く。Shift+F7: 予想のメニュー、F7: 予想を終える"));
  } else if (!mode.On() && penDescription) {
    canvas.setAccessibleDescription(*penDescription);
    // Emptied so that the next time in the mode saves the description afresh.
    penDescription.reset();
  }
}

// Beneath the heading, as a context menu there would open.
void PredictionMenu::PopUp() {
  // The label's place is in layout pixels and the menu's in the view's: a label with top 10 and
  // height 30 at scale 1.5 puts the menu at y = 60.
  const qreal scale = view.Scale();
  const QPoint at(static_cast<int>(form.Label6.Left() * scale),
                  static_cast<int>((form.Label6.Top() + form.Label6.Height()) * scale));
  menu.popup(view.mapToGlobal(at));
}

// Writes the chosen walker's prediction alone, under a suggested name made from his. mode.Walker()
// must be an index into the problem's walkers, as it is used unchecked. A cancelled dialog gives
// an empty path and ends it without a message.
void PredictionMenu::Save() {
  const model::Problem& problem = form.Schedule()->Of();
  const std::string& name = problem.Walkers[static_cast<std::size_t>(mode.Walker())].Name;
  const QString path = AskForSave(QString::fromStdString(name + "の予想.toml"));
  if (path.isEmpty()) return;
  const std::string text = model::PredictionText(problem, mode.Walker(), mode.PredictionOf(mode.Walker()));
  // An empty string means the file was written.
  const QString fault = qt::WriteAtomically(path, QByteArray::fromStdString(text));
  if (!fault.isEmpty()) ShowFault(fault);
}

// Takes the files one by one: a faulty one is told and passed over, and those after it are still
// added. Each is read against the schedule now on the form, and the file itself tells whose
// prediction it holds. A cancelled dialog gives an empty list, so nothing happens.
void PredictionMenu::Open() {
  for (const QString& path : AskForOpen()) {
    const model::PredictionRead read = model::ReadPredictionFile(path.toStdString(), *form.Schedule());
    if (!read.Read) {
      ShowFault(QString::fromStdString(read.Fault));
      continue;
    }
    mode.AddOther(read.Walker, *read.Read);
  }
}

}  // namespace wg
