// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "app/predictionpanel.h"
#include "predict/predictmode.h"
#include "stage/form1.h"

class QAction;
class QWidget;

namespace wg {

namespace qt {
class FormView;
}

// The mode "予想" in the window: its entries in the heading's menu, which
// opens with the right button there or with Shift+F7, F7 to go in and out of
// the mode, the check's lines in a panel on the canvas, and predictions saved
// to and opened from small files. The lesson's layout stays as it is.
class PredictionMenu : public QObject {
 public:
  PredictionMenu(predict::PredictMode& mode, Form1& form, qt::FormView& view, QWidget& window, QWidget& canvas,
                 QMenu& menu);

  QMenu& Menu() { return menu; }
  const PredictionPanel& Panel() const { return panel; }
  // Saves the chosen walker's prediction; opens files of others' over it.
  void Save();
  void Open();

  // How a file is asked for and a fault told: dialogs, replaced in tests.
  std::function<QString(const QString& suggested)> AskForSave;
  std::function<QStringList()> AskForOpen;
  std::function<void(const QString&)> ShowFault;

 private:
  void Refresh();
  void PopUp();

  predict::PredictMode& mode;
  Form1& form;
  qt::FormView& view;
  QWidget& window;
  QWidget& canvas;
  // The canvas's own description for a reader while the mode is on, which
  // tells the pen's buttons.
  std::optional<QString> penDescription;
  PredictionPanel panel;
  QMenu& menu;
  QAction* toggle;
  std::vector<QAction*> walkers;
  QAction* clear;
  QAction* check;
  QAction* walk;
  QAction* save;
  QAction* open;
};

}  // namespace wg
