// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "platform/services/eventpass.h"
#include "platform/qt/board/qtboarddialogs.h"

class QShortcut;
class QWidget;

namespace wg::qt {

class FormView;

class CanvasClient;

// The keys that keep the board and take back the pen, bound on the top-level
// window: Ctrl+C copies the board as a picture, Ctrl+S saves it as PNG or
// PDF, Ctrl+P prints it, Ctrl+Z takes back the last pen step, Ctrl+Shift+Z
// and Ctrl+Y bring it back. In a text box or the speed box, Ctrl+C, Ctrl+Z
// and the redo keys keep their meaning for the text there. During a run the
// keys work in its waits; while a dialog is open the run waits for it.
class BoardKeys {
 public:
  // Everything given stays the caller's and must outlive the keys.
  BoardKeys(QWidget& window, FormView& board, CanvasClient& canvas, const EventPass& events);
  ~BoardKeys();
  BoardKeys(const BoardKeys&) = delete;
  BoardKeys& operator=(const BoardKeys&) = delete;

  // Answers the questions from `dialogs` instead of Qt's dialogs.
  void UseDialogs(BoardDialogs& value) { dialogs = &value; }

  void Copy();
  void Save();
  void Print();
  void Undo();
  void Redo();

  // Where the save dialog starts: walkgraph-YYYY-MM-DD-HHMM.png in the
  // Pictures folder, else in the home folder.
  static QString SuggestedPath(const QDateTime& now);

 private:
  QWidget& window;
  FormView& board;
  CanvasClient& canvas;
  const EventPass& events;
  QtBoardDialogs qtDialogs;
  BoardDialogs* dialogs = &qtDialogs;
  std::vector<QShortcut*> shortcuts;
};

}  // namespace wg::qt
