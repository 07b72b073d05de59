// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/predictmode.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/predictioncheck.h"
#include "model/timeline.h"
#include "playback/delay.h"
#include "playback/instantgraph.h"
#include "playback/speedtext.h"

namespace wg::predict {
namespace {

// As deep as runs may nest (see RunDriver::MaxDepth).
constexpr int MaxWalks = 32;

// The buttons whose action shows the answer.
std::array<Button*, 5> AnswerButtons(Form1& form) {
  return {&form.Command1, &form.Command2, &form.Command4, &form.Command5, &form.Command7};
}

CanvasTrace TraceOf(const model::Schedule& s, const model::Prediction& p, Rgb color, bool faint) {
  CanvasTrace trace;
  trace.Color = color;
  trace.Width = faint ? 2 : 3;
  trace.Faint = faint;
  bool inRun = false;
  for (int moment = 0; moment < p.Moments(); ++moment) {
    const std::optional<double> metres = p.At(moment);
    if (!metres) {
      inRun = false;
      continue;
    }
    if (!inRun) trace.Runs.emplace_back();
    inRun = true;
    trace.Runs.back().push_back({static_cast<float>(s.MinuteX(moment / 10.0)),
                                 static_cast<float>(model::TraceY(s.MetreTop(*metres)))});
  }
  return trace;
}

class Counted {
 public:
  explicit Counted(int& count) : count(count) { ++count; }
  ~Counted() { --count; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  int& count;
};

}  // namespace

PredictMode::PredictMode(Form1& form) : form(form) {
  // Another problem takes the predictions of the last one away at once, and
  // its run buttons wait as the last one's did.
  form.OnProblem = [this] {
    Follow();
    Show();
    Changed();
  };
  Canvas& canvas = form.gamen;
  canvas.OnMouseDown = [this, pen = canvas.OnMouseDown](MouseButton b, bool shift, float x, float y) {
    if (on) Press(b, x, y);
    else if (pen) pen(b, shift, x, y);
  };
  canvas.OnMouseMove = [this, pen = canvas.OnMouseMove](MouseButton b, bool shift, float x, float y) {
    if (on) Move(x, y);
    else if (pen) pen(b, shift, x, y);
  };
  canvas.OnMouseUp = [this, pen = canvas.OnMouseUp](MouseButton b, bool shift, float x, float y) {
    drawing = false;
    if (pen) pen(b, shift, x, y);
  };
}

void PredictMode::Follow() {
  if (problem == form.ProblemCount()) return;
  problem = form.ProblemCount();
  const model::Schedule& s = *form.Schedule();
  own.assign(static_cast<std::size_t>(s.Walkers()), model::Prediction(s.FirstStep()));
  others.clear();
  lines.clear();
  checked = false;
  walker = 0;
  drawing = false;
  // A new problem enables the buttons of two walkers where it has two: they
  // wait for that, and the others as they were.
  if (!held.empty()) {
    const auto buttons = AnswerButtons(form);
    for (std::size_t k = 0; k < buttons.size(); ++k) {
      if (buttons[k] == &form.Command2 || buttons[k] == &form.Command5) held[k] = buttons[k]->Enabled();
      buttons[k]->SetEnabled(false);
    }
  }
}

void PredictMode::HoldAnswer(bool hold) {
  const auto buttons = AnswerButtons(form);
  if (hold && held.empty()) {
    for (Button* b : buttons) {
      held.push_back(b->Enabled());
      b->SetEnabled(false);
    }
  } else if (!hold && !held.empty()) {
    for (std::size_t k = 0; k < buttons.size(); ++k) buttons[k]->SetEnabled(held[k]);
    held.clear();
  }
}

void PredictMode::Enter() {
  if (on) return;
  Follow();
  on = true;
  form.Reset();
  checked = false;
  lines.clear();
  HoldAnswer(true);
  Show();
  form.Tell(form.Schedule()->Of().Walkers[static_cast<std::size_t>(walker)].Name + "の予想を描きます", true);
  Changed();
}

void PredictMode::Leave() {
  if (!on) return;
  on = false;
  drawing = false;
  HoldAnswer(false);
  form.Reset();
  Show();
  Changed();
}

void PredictMode::Choose(int value) {
  Follow();
  if (value < 0 || value >= form.Schedule()->Walkers()) return;
  walker = value;
  Changed();
}

void PredictMode::Clear() {
  Follow();
  own[static_cast<std::size_t>(walker)].Clear();
  Redrawn();
  Show();
  Changed();
}

// The lines of a check say how close the predictions came as they were: a
// change to them takes the lines away until the next check.
void PredictMode::Redrawn() {
  if (!checked) return;
  checked = false;
  lines.clear();
  Changed();
}

void PredictMode::SetPrediction(int w, model::Prediction prediction) {
  Follow();
  own[static_cast<std::size_t>(w)] = std::move(prediction);
  Redrawn();
  Show();
  Changed();
}

void PredictMode::AddOther(int w, model::Prediction prediction) {
  Follow();
  others.push_back({w, std::move(prediction)});
  Show();
  Changed();
}

void PredictMode::Check() {
  if (!on) return;
  Follow();
  playback::InstantGraph(form);
  checked = true;
  HoldAnswer(false);
  lines = model::CheckLines(*form.Schedule(), own);
  Show();
  std::string news;
  for (const std::string& line : lines) news += (news.empty() ? "" : "\n") + line;
  form.Tell(news, true);
  Changed();
}

// The walk counts on the window's StepCounter as a run does: a run started
// in one of its waits leaves the counter below the last step, and the walk
// ends there; it ends too when the mode is left.
void PredictMode::Walk() {
  if (!on || walks >= MaxWalks) return;
  Follow();
  const Counted walking(walks);
  const std::shared_ptr<const model::Schedule> schedule = form.Schedule();
  const model::Schedule& s = *schedule;
  const int count = form.ProblemCount();
  const int walkers = s.Walkers();
  std::vector<double> tops;
  for (int w = 0; w < walkers; ++w) tops.push_back(s.StartTop(w));
  const int last = s.LastStep(walkers);
  for (form.StepCounter = s.FirstStep(); form.StepCounter >= last; --form.StepCounter) {
    const int i = form.StepCounter;
    for (int w = 0; w < walkers; ++w) {
      // Where nothing was drawn he stands where the prediction last had him.
      if (const std::optional<double> metres = own[static_cast<std::size_t>(w)].At(s.FirstStep() - i))
        tops[static_cast<std::size_t>(w)] = s.MetreTop(*metres);
      form.Shape1[w].SetTop(static_cast<float>(tops[static_cast<std::size_t>(w)]));
      form.Shape4[w].SetTop(static_cast<float>(s.Top(w, i)));
      // Shown at every step, as a run places its elements: a reset in a
      // wait hides them.
      form.Shape4[w].SetVisible(true);
    }
    form.Text1.SetText(model::FormatMinutes(s.ClockMinutes(i)));
    playback::Delay(form, playback::SpeedTextToMs(form.Combo1.Text()));
    if (form.Events().Ending() || form.ProblemCount() != count || !on) return;
  }
  // A run in a wait took the counter past the end: its own end was told.
  if (form.StepCounter == last - 1) form.Tell("予想で歩き終わりました", true);
}

void PredictMode::Show(std::optional<std::pair<float, float>> stroke) {
  std::vector<CanvasTrace> traces;
  const model::Schedule& s = *form.Schedule();
  if (on) {
    for (const Other& other : others)
      traces.push_back(TraceOf(s, other.Points, Colors[static_cast<std::size_t>(other.Walker)], true));
    for (std::size_t w = 0; w < own.size(); ++w) traces.push_back(TraceOf(s, own[w], Colors[w], false));
  }
  if (!stroke) {
    form.gamen.SetTraces(std::move(traces));
    return;
  }
  // A piece of a stroke changes the moments nearest its ends and those
  // between, and the lines to the moments beside them, over the whole
  // height where the old ones may have run.
  const float reach = static_cast<float>(2 * (s.MinuteX(0.1) - s.MinuteX(0))) + 4;
  const float left = std::min(stroke->first, stroke->second) - reach;
  const float right = std::max(stroke->first, stroke->second) + reach;
  form.gamen.SetTraces(std::move(traces), TraceBox{left, 0, right - left, form.gamen.Height()});
}

void PredictMode::Changed() {
  if (OnChanged) OnChanged();
}

void PredictMode::Press(MouseButton button, float x, float y) {
  if (button != MouseButton::Left) return;
  Follow();
  const model::Schedule& s = *form.Schedule();
  drawing = true;
  lastMinutes = s.CanvasMinutes(x);
  lastMetres = std::clamp(s.CanvasMetres(y), 0.0, s.Of().Length);
  own[static_cast<std::size_t>(walker)].Draw(lastMinutes, lastMetres, lastMinutes, lastMetres);
  Redrawn();
  Show(std::pair{x, x});
}

void PredictMode::Move(float x, float y) {
  if (!drawing) return;
  const model::Schedule& s = *form.Schedule();
  const double minutes = s.CanvasMinutes(x);
  const double metres = std::clamp(s.CanvasMetres(y), 0.0, s.Of().Length);
  own[static_cast<std::size_t>(walker)].Draw(lastMinutes, lastMetres, minutes, metres);
  Show(std::pair{static_cast<float>(s.MinuteX(lastMinutes)), x});
  lastMinutes = minutes;
  lastMetres = metres;
}

}  // namespace wg::predict
