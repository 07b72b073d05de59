// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace wg::qt {

// The questions that keeping the board asks the teacher. The program asks
// them in Qt's own dialogs; tests answer them from a script.
class BoardDialogs {
 public:
  virtual ~BoardDialogs() = default;
  // The file to save to, starting from `suggested` (a full path); empty
  // when the teacher cancels.
  virtual QString SaveFileName(QWidget* parent, const QString& suggested) = 0;
  // Whether to print, on the printer as the teacher set it up.
  virtual bool Print(QWidget* parent, QPrinter& printer) = 0;
  // Tells the teacher that something failed.
  virtual void Failed(QWidget* parent, const QString& title, const QString& message) = 0;
};

}  // namespace wg::qt
