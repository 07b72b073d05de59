// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace wg {

// The command line, read before the application object exists: --help and
// --version must work with no display at all. Qt's own options (-platform,
// -display, -style, ...) are known here only so that they are not taken for
// unknown ones. Each may also be written with "=" (--platform=offscreen),
// which Qt itself does not read: QtArguments() gives the command line as Qt
// reads it, every such option split into the option and its value.
class CommandLine {
 public:
  CommandLine(int argc, const char* const argv[]);

  // False when the command line asked for something other than the window:
  // the help, the version or a usage error; Finish then reports it.
  bool Starts() const { return starts; }
  // Prints what the command line asked for and gives the exit status.
  int Finish() const;
  // Shows the top-level window as the command line asks: full screen or not.
  void Show(QWidget& window) const;

  bool FullScreen() const { return fullScreen; }
  // The problem file to start with; empty for the lesson's own problem.
  const QString& ProblemFile() const { return problemFile; }
  // The command line for QApplication: the program's name first, Qt's
  // options each as "-name" followed by its value.
  const QStringList& QtArguments() const { return qtArguments; }
  // The value given to one of Qt's options ("display", "platform"), or an
  // empty string where it was not given.
  QString QtValue(const QString& name) const { return qtValues.value(name); }
  int Status() const { return status; }
  const QString& Output() const { return output; }
  const QString& Errors() const { return errors; }

  // The usage that --help prints: what the program is, its options, its keys.
  static QString Usage();

 private:
  bool starts = true;
  bool fullScreen = false;
  QString problemFile;
  int status = 0;
  QString output;
  QString errors;
  QStringList qtArguments;
  QHash<QString, QString> qtValues;
};

}  // namespace wg
