// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <string>
#include <vector>

namespace wg {

// The lines of a prediction's check, on the canvas along its foot, over the
// graph's first metres and the time axis's numbers; a click puts it away.
// A screen reader reads the text it shows as its name.
class PredictionPanel : public QLabel {
 public:
  explicit PredictionPanel(QWidget& canvas);
  // Shows the lines, or nothing when there are none.
  void ShowLines(const std::vector<std::string>& lines);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Place();
  int shown = 0;
};

}  // namespace wg
