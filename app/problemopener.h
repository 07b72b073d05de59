// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

#include "stage/form1.h"

class QWidget;

namespace wg {

// Opens problem files into the window: Ctrl+O (a file dialog), a file dropped
// on the window, and the open file watched, so that saving it in an editor
// shows it again at its initial screen; editors that save by writing a new
// file and renaming it over the old one included. A file with a fault is
// refused with a message box, and the problem on screen, the run and the
// drawing stay as they were.
class ProblemOpener : public QObject {
 public:
  ProblemOpener(Form1& form, QWidget& window);

  // Shows the problem in the file and watches it; on a fault says so and
  // keeps what is shown. True when it was shown.
  bool Open(const QString& path);
  // Watches the file of the problem already shown (the command line's).
  void Watch(const QString& path);
  // Stops watching: the problem shown no longer comes from the file.
  void Forget();
  // Ctrl+O: asks for a file and opens it.
  void AskAndOpen();

  const QString& Path() const { return path; }

  // How a fault is told, taken away once the file reads again, and how a
  // file is asked for: a message box and the file dialog, replaced in the
  // tests.
  std::function<void(const QString&)> ShowFault;
  std::function<void()> HideFault;
  std::function<QString()> AskForFile;

  // A save is read this long after the last change noticed, so that a file
  // written in pieces, or renamed into place, is read whole.
  static constexpr int SettleMs = 150;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Noticed();
  void Reload();
  void Rewatch();

  Form1& form;
  QWidget& window;
  QString path;
  // What the file held when it was last read.
  QByteArray seen;
  QFileSystemWatcher watcher;
  QTimer settle;
  // The message box of the last fault while it stands.
  QPointer<QMessageBox> faultBox;
  bool faultShown = false;
};

}  // namespace wg
