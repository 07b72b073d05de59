// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/prediction.h"
#include "stage/form1.h"

namespace wg::predict {

// "予想": the pupils draw each walker's graph before they see it. While the
// mode is on, the canvas's left button draws the chosen walker's prediction
// on the canvas's traces (the pen's drawing and its undo stay as they were),
// and the runs and "グラフ表示" wait until the answer is checked, so that the
// graph lines, guides and values stay hidden. Off, the lesson is as it
// always is.
class PredictMode {
 public:
  // Takes over the canvas's mouse while on: wire it after the pen.
  explicit PredictMode(Form1& form);
  PredictMode(const PredictMode&) = delete;
  PredictMode& operator=(const PredictMode&) = delete;

  bool On() const { return on; }
  void Enter();
  void Leave();
  void Toggle() { on ? Leave() : Enter(); }

  // The walker whose prediction the canvas draws.
  int Walker() const { return walker; }
  void Choose(int value);
  // "消す": the chosen walker's prediction.
  void Clear();
  // "答え合わせ": the true graphs over the predictions, and the lines that
  // say how close they came, told to a screen reader too.
  void Check();
  bool Checked() const { return checked; }
  const std::vector<std::string>& Lines() const { return lines; }
  // "予想で歩く": the markers walk as the predictions say, each walker's
  // true walk beside him as a faint marker, paced by the speed box. Other
  // controls work in its waits as in a run's; a run started there ends it.
  void Walk();

  const model::Prediction& PredictionOf(int w) const { return own[static_cast<std::size_t>(w)]; }
  void SetPrediction(int w, model::Prediction prediction);
  // Another pupil's prediction, shown faint in the walker's colour.
  void AddOther(int w, model::Prediction prediction);
  int Others() const { return static_cast<int>(others.size()); }

  // Told after every change a menu or a panel shows.
  std::function<void()> OnChanged;

  // The walkers' colours on the canvas: their markers' borders.
  static constexpr std::array<Rgb, 2> Colors{0x808000, 0xFF0000};

 private:
  struct Other {
    int Walker;
    model::Prediction Points;
  };
  // Predictions belong to the problem they were drawn for.
  void Follow();
  // Shows the predictions; a stroke's piece gives the canvas x it ran between.
  void Show(std::optional<std::pair<float, float>> stroke = std::nullopt);
  void Redrawn();
  void Changed();
  void HoldAnswer(bool hold);
  void Press(MouseButton button, float x, float y);
  void Move(float x, float y);

  Form1& form;
  bool on = false;
  bool checked = false;
  int walker = 0;
  int problem = -1;
  int walks = 0;
  std::vector<model::Prediction> own;
  std::vector<Other> others;
  std::vector<std::string> lines;
  // What the buttons that show the answer were before they waited.
  std::vector<bool> held;
  bool drawing = false;
  double lastMinutes = 0;
  double lastMetres = 0;
};

}  // namespace wg::predict
