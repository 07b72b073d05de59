// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/problemopener.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

#include "model/problemfile.h"

namespace wg {
namespace {

// The first local file among what is dragged, or nothing.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

// What a file holds, as far as a problem file may go.
QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray("");
  return file.read(static_cast<qint64>(model::MaxProblemBytes) + 1);
}

}  // namespace

ProblemOpener::ProblemOpener(Form1& form, QWidget& window) : form(form), window(window) {
  // The box does not block: the watched file may be fixed while it stands,
  // and the box then goes with the fault.
  ShowFault = [this](const QString& fault) {
    if (faultBox == nullptr) {
      faultBox = new QMessageBox(QMessageBox::Warning, QStringLiteral("問題を開けません"), fault, QMessageBox::Ok,
                                 &this->window);
      faultBox->setAttribute(Qt::WA_DeleteOnClose);
      faultBox->open();
    } else {
      faultBox->setText(fault);
    }
  };
  HideFault = [this] {
    if (faultBox != nullptr) faultBox->close();
  };
  AskForFile = [this] {
    const QString start = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    return QFileDialog::getOpenFileName(&this->window, QStringLiteral("問題を開く"), start,
                                        QStringLiteral("問題 (*.toml);;すべてのファイル (*)"));
  };
  settle.setSingleShot(true);
  settle.setInterval(SettleMs);
  connect(&settle, &QTimer::timeout, this, [this] { Reload(); });
  connect(&watcher, &QFileSystemWatcher::fileChanged, this, [this] { Noticed(); });
  connect(&watcher, &QFileSystemWatcher::directoryChanged, this, [this] { Noticed(); });
  auto* open = new QShortcut(QKeySequence::Open, &window);
  open->setContext(Qt::WindowShortcut);
  connect(open, &QShortcut::activated, this, [this] { AskAndOpen(); });
  window.setAcceptDrops(true);
  window.installEventFilter(this);
}

bool ProblemOpener::Open(const QString& file) {
  const model::ProblemRead read = model::ReadProblemFile(file.toStdString());
  if (!read.Read) {
    // A faulty save of the watched file is told once, not at every change
    // beside it.
    if (file == path) seen = Contents(file);
    faultShown = true;
    ShowFault(QString::fromStdString(read.Fault));
    return false;
  }
  if (faultShown) HideFault();
  faultShown = false;
  form.SetProblem(*read.Read);
  Watch(file);
  return true;
}

void ProblemOpener::Watch(const QString& file) {
  if (!watcher.files().isEmpty()) watcher.removePaths(watcher.files());
  if (!watcher.directories().isEmpty()) watcher.removePaths(watcher.directories());
  path = file;
  seen = Contents(file);
  Rewatch();
}

void ProblemOpener::Forget() {
  if (!watcher.files().isEmpty()) watcher.removePaths(watcher.files());
  if (!watcher.directories().isEmpty()) watcher.removePaths(watcher.directories());
  path.clear();
  seen.clear();
}

// The file itself for saves in place; its folder for a new file renamed
// over it, after which the watcher has lost the old one.
void ProblemOpener::Rewatch() {
  if (path.isEmpty()) return;
  const QFileInfo info(path);
  if (info.exists() && !watcher.files().contains(path)) watcher.addPath(path);
  const QString folder = info.absolutePath();
  if (!watcher.directories().contains(folder)) watcher.addPath(folder);
}

void ProblemOpener::AskAndOpen() {
  const QString file = AskForFile();
  if (!file.isEmpty()) Open(file);
}

void ProblemOpener::Noticed() {
  Rewatch();
  settle.start();
}

// A folder change that leaves the file as it was (another file saved beside
// it, or the file touched) is no save.
void ProblemOpener::Reload() {
  Rewatch();
  if (!QFileInfo::exists(path) || Contents(path) == seen) return;
  Open(path);
}

bool ProblemOpener::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window && event->type() == QEvent::DragEnter) {
    auto* drag = static_cast<QDragEnterEvent*>(event);
    if (!DroppedFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
    return true;
  }
  if (watched == &window && event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = DroppedFile(drop->mimeData());
    if (file.isEmpty()) return true;
    drop->acceptProposedAction();
    // Opened once the drop is over: the message box of a fault must not run
    // inside the drag's own loop.
    QTimer::singleShot(0, this, [this, file] { Open(file); });
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace wg
