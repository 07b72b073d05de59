// SPDX-License-Identifier: GPL-3.0-or-later
#include "predict/predictmode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/behaviour.h"
#include "model/timeline.h"
#include "tests/support/scriptedevents.h"

namespace wg {
namespace {

// Everything a step shows, element by element, and the state variables.
std::string Everything(const Form1& form) {
  std::ostringstream out;
  out << form.StepCounter << ' ' << form.NextPressed << ' ' << form.PenDown << ' ' << form.PenColor << '\n';
  for (const Element* e : form.Elements()) {
    out << e->FullName() << ' ' << e->Left() << ' ' << e->Top() << ' ' << e->Width() << ' ' << e->Height() << ' '
        << e->Visible();
    if (e->Kind() == ElementKind::Line) {
      const auto& l = static_cast<const Line&>(*e);
      out << ' ' << l.X1() << ' ' << l.Y1() << ' ' << l.X2() << ' ' << l.Y2() << ' ' << l.BorderWidth();
    } else if (e->Kind() == ElementKind::TextBox) {
      out << ' ' << static_cast<const TextBox&>(*e).Text();
    } else if (e->Kind() == ElementKind::Button) {
      out << ' ' << static_cast<const Button&>(*e).Enabled();
    }
    out << '\n';
  }
  return out.str();
}

struct News : ReaderNews {
  void Tell(const std::string& text, bool kept) override { told.push_back({text, kept}); }
  std::vector<std::pair<std::string, bool>> told;
};

struct Window {
  explicit Window(bool withMode) {
    WireBehaviour(form);
    if (withMode) mode = std::make_unique<predict::PredictMode>(form);
    form.Load();
    form.Combo1.SetText("1");
    form.SetNews(&news);
  }
  // A left-button stroke through canvas points.
  void Stroke(const std::vector<std::pair<float, float>>& points) {
    form.gamen.MouseDown(MouseButton::Left, false, points.front().first, points.front().second);
    for (const auto& [x, y] : points) form.gamen.MouseMove(MouseButton::Left, false, x, y);
    form.gamen.MouseUp(MouseButton::Left, false, points.back().first, points.back().second);
  }
  test::ScriptedEvents events;
  Form1 form{events, events};
  std::unique_ptr<predict::PredictMode> mode;
  News news;
};

// Each run, the instant graph and the pen as they always are, step by step,
// with the mode wired, entered, drawn in and left again.
TEST(PredictMode, OffTheLessonIsAsItAlwaysIs) {
  const auto watched = [](Window& w, Button Form1::*button) {
    std::vector<std::string> steps;
    w.events.Watch([&w, &steps] { steps.push_back(Everything(w.form)); });
    w.events.Whenever([&w] { return w.events.WaitingForInput() && w.form.Command6.Enabled() && w.form.NextPressed == 0; },
                      [&w] { w.form.Command6.Click(); });
    (w.form.*button).Click();
    steps.push_back(Everything(w.form));
    w.Stroke({{100, 300}, {150, 320}});
    w.form.gamen.MouseDown(MouseButton::Right, false, 10, 10);
    steps.push_back(Everything(w.form));
    return steps;
  };
  for (Button Form1::*button : {&Form1::Command1, &Form1::Command2, &Form1::Command4, &Form1::Command5, &Form1::Command7}) {
    Window plain(false);
    Window moded(true);
    moded.mode->Enter();
    moded.Stroke({{70, 504}, {370, 204}});
    moded.mode->Leave();
    EXPECT_TRUE(moded.form.gamen.Traces().empty());
    const std::vector<std::string> want = watched(plain, button);
    const std::vector<std::string> got = watched(moded, button);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) ASSERT_EQ(got[k], want[k]) << "at pass " << k;
  }
}

TEST(PredictMode, DrawsTheChosenWalkerAndHoldsTheAnswerBack) {
  Window w(true);
  const model::Schedule& s = *w.form.Schedule();
  w.mode->Enter();
  for (const Button* b : {&w.form.Command1, &w.form.Command2, &w.form.Command4, &w.form.Command5, &w.form.Command7})
    EXPECT_FALSE(b->Enabled()) << b->FullName();
  EXPECT_EQ(w.news.told.back().first, "Ｐさんの予想を描きます");
  // P: to 2400 m at 30 minutes, a rest to 37.5, the lake at 50; drawn
  // back over its start, where the last drawn counts.
  w.Stroke({{70, 504}, {370, 204}, {445, 204}, {570, 104}});
  w.Stroke({{80, 404}, {75, 504}});
  const model::Prediction& p = w.mode->PredictionOf(0);
  EXPECT_NEAR(*p.At(300), 2400, 1e-9);
  EXPECT_NEAR(*p.At(375), 2400, 1e-9);
  EXPECT_NEAR(*p.At(500), 3200, 1e-9);
  EXPECT_NEAR(*p.At(5), 0, 1e-9);
  EXPECT_NEAR(*p.At(10), 800, 1e-9);
  // Drawn right again over the first minute.
  w.Stroke({{70, 504}, {80, 494}});
  EXPECT_NEAR(*p.At(5), 40, 1e-9);
  // The right button neither wipes nor resets in the mode.
  w.form.Text1.SetText("x");
  w.form.gamen.MouseDown(MouseButton::Right, false, 100, 100);
  EXPECT_EQ(w.form.Text1.Text(), "x");
  w.mode->Choose(1);
  w.Stroke({{70, 504}, {470, 104}});
  EXPECT_NEAR(*w.mode->PredictionOf(1).At(200), 1600, 1e-9);
  ASSERT_EQ(w.form.gamen.Traces().size(), 2u);
  EXPECT_EQ(w.form.gamen.Traces()[0].Color, 0x808000u);
  EXPECT_EQ(w.form.gamen.Traces()[1].Color, 0xFF0000u);
  for (const Line* line : {&w.form.Line9, &w.form.Line10, &w.form.Line11, &w.form.Line12})
    EXPECT_TRUE(w.form.Parked(*line)) << line->FullName();
  // "消す" clears the chosen walker only.
  w.mode->Clear();
  EXPECT_TRUE(w.mode->PredictionOf(1).Empty());
  EXPECT_FALSE(w.mode->PredictionOf(0).Empty());
  w.Stroke({{70, 504}, {470, 104}});

  w.mode->Check();
  EXPECT_FALSE(w.form.Parked(w.form.Line9));
  EXPECT_FALSE(w.form.Parked(w.form.Line10));
  EXPECT_TRUE(w.form.Command2.Enabled());
  ASSERT_EQ(w.mode->Lines().size(), 4u);
  EXPECT_EQ(w.mode->Lines()[0], "Ｐさん: 平均のずれ 0 m（予想した時間 100 %）");
  // Q drawn at 80 m a minute walks with P until P rests, and his line ends
  // at the lake at 40 minutes, before P comes level: no meeting drawn. He
  // misses by 1.6k m at moment k = 0..400: sqrt(2.56 × 400 × 801 / 6) = 370.
  EXPECT_EQ(w.mode->Lines()[1], "Ｑさん: 平均のずれ 370 m（予想した時間 80 %）");
  EXPECT_EQ(w.mode->Lines()[2], "出会う: 予想 なし / 答え 37.5 分 2400 m");
  EXPECT_EQ(w.mode->Lines()[3], "Ｐさんの休み: 予想 30.0 分〜37.5 分 2400 m / 答え 30.0 分〜37.5 分 2400 m");
  EXPECT_EQ(w.news.told.back().first, w.mode->Lines()[0] + "\n" + w.mode->Lines()[1] + "\n" + w.mode->Lines()[2] +
                                          "\n" + w.mode->Lines()[3]);
  EXPECT_TRUE(w.news.told.back().second);
  EXPECT_EQ(s.Walkers(), 2);
  // Drawn on after the check, the lines no longer hold until the next one.
  w.Stroke({{470, 104}, {480, 104}});
  EXPECT_FALSE(w.mode->Checked());
  EXPECT_TRUE(w.mode->Lines().empty());
  EXPECT_FALSE(w.form.Parked(w.form.Line9)) << "the answer stays shown";

  w.mode->Leave();
  for (const Button* b : {&w.form.Command1, &w.form.Command2, &w.form.Command4, &w.form.Command5, &w.form.Command7})
    EXPECT_TRUE(b->Enabled()) << b->FullName();
  EXPECT_TRUE(w.form.Parked(w.form.Line9));
}

// Another problem shown in the mode takes the drawn predictions away and its
// buttons wait too; out of the mode they are as that problem has them.
TEST(PredictMode, AnotherProblemStartsAfresh) {
  Window w(true);
  w.mode->Enter();
  w.mode->Choose(1);
  w.Stroke({{70, 504}, {370, 204}});
  model::Problem alone = model::LakeProblem();
  alone.Title = "一人";
  alone.AxisMinutes = 40;
  alone.Walkers.pop_back();
  w.form.SetProblem(alone);
  EXPECT_TRUE(w.form.gamen.Traces().size() == 1 && w.form.gamen.Traces()[0].Runs.empty());
  EXPECT_EQ(w.mode->Walker(), 0);
  EXPECT_EQ(w.mode->PredictionOf(0).Moments(), 401);
  for (const Button* b : {&w.form.Command1, &w.form.Command2, &w.form.Command4, &w.form.Command5, &w.form.Command7})
    EXPECT_FALSE(b->Enabled()) << b->FullName();
  w.mode->Leave();
  EXPECT_TRUE(w.form.Command1.Enabled());
  EXPECT_FALSE(w.form.Command2.Enabled()) << "a run of two, with one walker";
}

// The markers walk the predictions, the faint ones the answer; "初期画面" in
// a wait works as in a run's, and a run started there ends the walk.
TEST(PredictMode, WalksThePredictionsBesideTheAnswer) {
  Window w(true);
  w.mode->Enter();
  w.Stroke({{70, 504}, {370, 204}, {445, 204}, {570, 104}});
  w.mode->Choose(1);
  w.Stroke({{70, 504}, {470, 104}});
  w.mode->Check();
  struct Seen {
    float p, q, ghostP, ghostQ;
    bool ghosts;
  };
  std::map<std::string, Seen> seen;
  w.events.Watch([&] {
    const std::string clock = w.form.Text1.Text();
    if (seen.count(clock) == 0)
      seen[clock] = {w.form.Shape1[0].Top(), w.form.Shape1[1].Top(), w.form.Shape4[0].Top(), w.form.Shape4[1].Top(),
                     w.form.Shape4[0].Visible() && w.form.Shape4[1].Visible()};
  });
  bool reset = false;
  w.events.When([&] { return w.form.Text1.Text() == " 10.0"; }, [&] {
    w.form.Command3.Click();
    reset = w.form.Text1.Text() == "0.0";
  });
  w.mode->Walk();
  EXPECT_TRUE(reset);
  ASSERT_EQ(seen.count(" 20.0"), 1u);
  // At 20 minutes Q's prediction has him at 1600 m (window 400), the
  // answer at 1280 (440); P is where the answer has him, 1600 m.
  EXPECT_FLOAT_EQ(seen[" 20.0"].q, 400);
  EXPECT_FLOAT_EQ(seen[" 20.0"].ghostQ, 440);
  EXPECT_FLOAT_EQ(seen[" 20.0"].p, 400);
  EXPECT_FLOAT_EQ(seen[" 20.0"].ghostP, 400);
  EXPECT_TRUE(seen[" 20.0"].ghosts);
  EXPECT_EQ(w.form.Text1.Text(), " 50.0");
  EXPECT_EQ(w.news.told.back().first, "予想で歩き終わりました");

  // A run clicked in a wait of the walk takes the counter: the walk ends.
  Window again(true);
  again.mode->Enter();
  again.mode->Check();
  again.events.When([&] { return again.form.Text1.Text() == " 10.0"; }, [&] { again.form.Command1.Click(); });
  again.mode->Walk();
  // The run left it at 99, and the walk's own step took it one further.
  EXPECT_EQ(again.form.StepCounter, 98);
  EXPECT_NE(again.news.told.back().first, "予想で歩き終わりました");

  // Leaving the mode in a wait ends the walk there.
  Window left(true);
  left.mode->Enter();
  left.events.When([&] { return left.form.Text1.Text() == " 10.0"; }, [&] { left.mode->Leave(); });
  left.mode->Walk();
  EXPECT_EQ(left.form.Text1.Text(), "0.0");
  EXPECT_FALSE(left.form.Shape4[0].Visible());
}

}  // namespace
}  // namespace wg
