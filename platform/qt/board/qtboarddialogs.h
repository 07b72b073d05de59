// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/board/boarddialogs.h"

namespace wg::qt {

// The questions in Qt's save dialog, print dialog and message box. Each is
// modal and waits in a loop of its own; ending the program closes it, and it
// then answers as if cancelled.
class QtBoardDialogs : public BoardDialogs {
 public:
  QString SaveFileName(QWidget* parent, const QString& suggested) override;
  bool Print(QWidget* parent, QPrinter& printer) override;
  void Failed(QWidget* parent, const QString& title, const QString& message) override;
};

}  // namespace wg::qt
