// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "predict/predictmode.h"
#include "stage/form1.h"

namespace wg {

// The mode "予想" in the page: its controls in the page's strip, F7, the
// link's "predict" key, the check's lines beside the canvas, a prediction
// saved as a download, and others' opened from files picked or dropped.
class WebPrediction {
 public:
  // The page's actions, as the page names them in its input.
  enum Action { Toggle = 0, Choose = 1, Clear = 2, Check = 3, Walk = 4, Save = 5, Open = 6 };

  WebPrediction(predict::PredictMode& mode, Form1& form);

  // Any action but the walk, which waits as a run does and is the mode's own.
  void Act(int action, int walker);
  // A link with the key "predict" opens straight into the mode.
  void FollowLink(std::string_view fragment);

 private:
  void Refresh();
  void SaveChosen();
  void OpenRead();

  predict::PredictMode& mode;
  Form1& form;
};

}  // namespace wg
