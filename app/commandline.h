// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace wg {

// The command line, read before the application object exists: --help and
// --version must work with no display at all. Qt's own options (-platform,
// -display, -style, ...) are known here only so that they are not taken for
// unknown ones; argv stays as it is for QApplication to read them.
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
};

}  // namespace wg
