// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/prediction.h"
#include "model/predictioncheck.h"
#include "model/predictionfile.h"
#include "model/problemfile.h"

namespace wg::model {
namespace {

Problem Shipped(const std::string& file) {
  const ProblemRead read = ReadProblemFile(std::string(WALKGRAPH_PROBLEMS) + "/" + file);
  EXPECT_TRUE(read.Read) << read.Fault;
  return read.Read ? *read.Read : LakeProblem();
}

// The walker's graph traced with the mouse: one point a canvas pixel along
// the time axis, each on a whole pixel of height, from his start to his
// arrival.
Prediction Traced(const Schedule& s, int walker) {
  Prediction p(s.FirstStep());
  const int from = static_cast<int>(std::floor(s.MinuteX(s.Of().Walkers[walker].Start)));
  const int to = static_cast<int>(std::ceil(s.MinuteX(s.ArrivalMinutes(walker))));
  double lastMinutes = 0;
  double lastMetres = 0;
  for (int x = from; x <= to; ++x) {
    const double minutes = s.CanvasMinutes(x);
    const double y = std::round(TraceY(s.MetreTop(s.Metres(walker, minutes))));
    const double metres = s.CanvasMetres(y);
    if (x == from) p.Draw(minutes, metres, minutes, metres);
    else p.Draw(lastMinutes, lastMetres, minutes, metres);
    lastMinutes = minutes;
    lastMetres = metres;
  }
  return p;
}

Prediction Flat(const Schedule& s, int firstMoment, int lastMoment, double metres) {
  Prediction p(s.FirstStep());
  for (int m = firstMoment; m <= lastMoment; ++m) p.Set(m, metres);
  return p;
}

TEST(Prediction, StrokesReplaceWhatTheyCrossAndCountByTheirEnd) {
  Prediction p(600);
  p.Draw(1, 100, 2, 200);
  EXPECT_FALSE(p.At(9));
  EXPECT_DOUBLE_EQ(*p.At(10), 100);
  EXPECT_DOUBLE_EQ(*p.At(15), 150);
  EXPECT_DOUBLE_EQ(*p.At(20), 200);
  EXPECT_FALSE(p.At(21));
  // A second stroke over part of the first, drawn backwards: its end wins
  // where the two pieces meet.
  p.Draw(1.8, 0, 1.5, 30);
  EXPECT_DOUBLE_EQ(*p.At(18), 0);
  EXPECT_DOUBLE_EQ(*p.At(15), 30);
  EXPECT_DOUBLE_EQ(*p.At(14), 140);
  EXPECT_DOUBLE_EQ(*p.At(19), 190);
  // A piece that stands still in time sets its moment to where it ends.
  p.Draw(3, 500, 3, 700);
  EXPECT_DOUBLE_EQ(*p.At(30), 700);
  // Past either end of the axis nothing is kept.
  p.Draw(-1, 0, 0, 0);
  p.Draw(60, 0, 70, 0);
  EXPECT_DOUBLE_EQ(*p.At(0), 0);
  EXPECT_DOUBLE_EQ(*p.At(600), 0);
  EXPECT_FALSE(p.At(601));
  p.Clear();
  EXPECT_TRUE(p.Empty());
}

TEST(PredictionScore, AlongTheAnswerIsWithinOnePercentOfTheRoad) {
  for (const std::string file : {"lake.toml", "deai.toml", "oitsuku.toml", "oufuku.toml", "yasumi.toml", "hitori.toml"}) {
    const Schedule s(Shipped(file));
    for (int w = 0; w < s.Walkers(); ++w) {
      SCOPED_TRACE(file + " walker " + std::to_string(w));
      const WalkerScore score = ScoreOf(s, w, Traced(s, w));
      EXPECT_DOUBLE_EQ(score.Share, 1);
      ASSERT_TRUE(score.Rms);
      EXPECT_LE(*score.Rms, 0.01 * s.Of().Length);
    }
  }
}

TEST(PredictionScore, SharesAndRootMeanSquares) {
  const Schedule lake(LakeProblem());
  struct Row {
    int walker, first, last;
    double metres;
    double share;
    double rms;  // negative: no score
  };
  // Over the 501 moments 0 to 50 minutes, a flat 0 m misses by the walker's
  // own distance. Q: 6.4k m at moment k, and the mean of k² over 0..500 is
  // 500 × 1001 / 6, so sqrt(40.96 × 83416.67) = 1848.44 m. P: (8k)² over
  // 0..300 sums to 578 883 200, the rest 75 × 2400² to 432 000 000, the
  // second leg (2400 + 6.4j)² over j = 1..125 to 988 907 520; sqrt of the
  // sum over 501 = 1997.90 m.
  const Row rows[] = {
      {1, 0, 500, 0, 1, 1848.4444},
      {0, 0, 500, 0, 1, 1997.8985},
      // A flat 3200 m misses Q by 6.4 × (500 − k): the same sum backwards.
      {1, 0, 500, 3200, 1, 1848.4444},
      // 251 of 501 moments is half: 6.4 × sqrt(sum of k² over 250..500, that
      // is 36 614 625, over 251) = 2444.39 m; 250 moments is short of half.
      {1, 250, 500, 0, 251.0 / 501, 2444.3895},
      {1, 251, 500, 0, 250.0 / 501, -1},
      {1, 0, 600, 0, 1, 1848.4444},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.first);
    const WalkerScore score = ScoreOf(lake, row.walker, Flat(lake, row.first, row.last, row.metres));
    EXPECT_NEAR(score.Share, row.share, 1e-12);
    if (row.rms < 0) {
      EXPECT_FALSE(score.Rms);
    } else {
      ASSERT_TRUE(score.Rms);
      EXPECT_NEAR(*score.Rms, row.rms, 1e-4);
    }
  }
}

TEST(PredictionScore, HalfAWalkGivesItsShareAndNoScore) {
  const Schedule lake(LakeProblem());
  // 250 of 501 moments is short of half; 251 reaches it.
  const WalkerScore shy = ScoreOf(lake, 1, Flat(lake, 0, 249, 0));
  EXPECT_FALSE(shy.Rms);
  EXPECT_EQ(ScoreLine("Ｑさん", shy), "Ｑさん: 予想した時間 49 %（半分に足りないので、ずれは出しません）");
  const WalkerScore half = ScoreOf(lake, 1, Flat(lake, 0, 250, 0));
  ASSERT_TRUE(half.Rms);
  EXPECT_EQ(ScoreLine("Ｑさん", half), "Ｑさん: 平均のずれ 925 m（予想した時間 50 %）");
  // A later starter's walk begins at his start: 兄 sets out at 10 minutes.
  const Schedule catchUp(Shipped("oitsuku.toml"));
  EXPECT_DOUBLE_EQ(ScoreOf(catchUp, 1, Flat(catchUp, 100, 200, 0)).Share, 1);
}

struct PointsRow {
  const char* file;
  std::vector<Meeting> meetings;
  std::vector<std::vector<Rest>> rests;
};

TEST(PredictionCheck, MeetingsAndRestsOfTheShippedProblems) {
  // Worked by hand in each file's own comment; 弟 and 兄 both standing at the
  // station after 30 minutes is no meeting, since 兄 arrived at 20.
  const PointsRow rows[] = {
      {"lake.toml", {{37.5, 2400}}, {{{30, 37.5, 2400}}, {}}},
      {"deai.toml", {{20, 1400}}, {{}, {}}},
      {"oitsuku.toml", {{15, 900}}, {{}, {}}},
      {"yasumi.toml", {{80.0 / 3, 1200}, {32, 1440}}, {{{20, 30, 1200}}, {}}},
      {"oufuku.toml", {}, {{{15, 35, 1200}}}},
  };
  for (const PointsRow& row : rows) {
    SCOPED_TRACE(row.file);
    const Schedule s(Shipped(row.file));
    std::vector<Prediction> traced;
    for (int w = 0; w < s.Walkers(); ++w) traced.push_back(Traced(s, w));
    const std::vector<Meeting> answer = AnswerMeetings(s);
    ASSERT_EQ(answer.size(), row.meetings.size());
    const std::vector<Meeting> guessed = s.Walkers() == 2 ? PredictedMeetings(s, traced[0], traced[1]) : answer;
    ASSERT_EQ(guessed.size(), row.meetings.size());
    for (std::size_t i = 0; i < answer.size(); ++i) {
      EXPECT_NEAR(answer[i].Minutes, row.meetings[i].Minutes, 1e-9);
      EXPECT_NEAR(answer[i].Metres, row.meetings[i].Metres, 1e-6);
      // Traced on whole pixels, the meeting is found within a tenth and a pixel.
      EXPECT_NEAR(guessed[i].Minutes, row.meetings[i].Minutes, 0.1);
      EXPECT_NEAR(guessed[i].Metres, row.meetings[i].Metres, s.Of().Length / 400);
    }
    for (int w = 0; w < s.Walkers(); ++w) {
      const std::vector<Rest> answerRests = AnswerRests(s, w);
      const std::vector<Rest> guessedRests = PredictedRests(s, w, traced[w]);
      const std::vector<Rest>& expected = row.rests[w];
      ASSERT_EQ(answerRests.size(), expected.size());
      ASSERT_EQ(guessedRests.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(answerRests[i].From, expected[i].From, 1e-9);
        EXPECT_NEAR(answerRests[i].To, expected[i].To, 1e-9);
        EXPECT_NEAR(answerRests[i].Metres, expected[i].Metres, 1e-6);
        EXPECT_NEAR(guessedRests[i].From, expected[i].From, 0.1);
        EXPECT_NEAR(guessedRests[i].To, expected[i].To, 0.1);
        EXPECT_NEAR(guessedRests[i].Metres, expected[i].Metres, s.Of().Length / 400);
      }
    }
  }
}

TEST(PredictionCheck, TheLinesOfTheLake) {
  const Schedule lake(LakeProblem());
  // P drawn walking straight on at 80 to the lake, Q left flat at the school
  // for the first 20 minutes only.
  Prediction p(600);
  p.Draw(0, 0, 40, 3200);
  const Prediction q = Flat(lake, 0, 200, 0);
  const std::vector<std::string> lines = CheckLines(lake, {p, q});
  // P covers moments 0 to 400 of 500: 80 %. He misses by 8j m at 30 + j/10
  // minutes (j = 1..75, squares summing to 9 180 800), then by 1.6k m at
  // moment k = 376..400 (9 637 504): sqrt(18 818 304 / 401) = 216.6 m. The
  // two lines part at the start and never come level again.
  const std::vector<std::string> expected = {
      "Ｐさん: 平均のずれ 217 m（予想した時間 80 %）",
      "Ｑさん: 予想した時間 40 %（半分に足りないので、ずれは出しません）",
      "出会う: 予想 なし / 答え 37.5 分 2400 m",
      "Ｐさんの休み: 予想 なし / 答え 30.0 分〜37.5 分 2400 m",
  };
  EXPECT_EQ(lines, expected);
  // Along the answer, each point agrees.
  const std::vector<std::string> traced = CheckLines(lake, {Traced(lake, 0), Traced(lake, 1)});
  const std::vector<std::string> right = {
      "Ｐさん: 平均のずれ 1 m（予想した時間 100 %）",
      "Ｑさん: 平均のずれ 2 m（予想した時間 100 %）",
      "出会う: 予想 37.5 分 2400 m / 答え 37.5 分 2400 m",
      "Ｐさんの休み: 予想 30.0 分〜37.5 分 2400 m / 答え 30.0 分〜37.5 分 2400 m",
  };
  EXPECT_EQ(traced, right);
}

TEST(PredictionFile, KeepsWhatWasDrawnAndRefusesWhatIsNotForThisBoard) {
  const Schedule lake(LakeProblem());
  Prediction p(600);
  p.Draw(0, 0, 10, 800);
  p.Set(300, 2400.25);
  const std::string text = PredictionText(lake.Of(), 1, p);
  const PredictionRead read = ParsePrediction(text, "q.toml", lake);
  ASSERT_TRUE(read.Read) << read.Fault;
  EXPECT_EQ(read.Walker, 1);
  for (int m = 0; m <= 600; ++m) {
    SCOPED_TRACE(m);
    ASSERT_EQ(read.Read->At(m).has_value(), p.At(m).has_value());
    if (p.At(m)) {
      EXPECT_NEAR(*read.Read->At(m), *p.At(m), 0.05 + 1e-9);
    }
  }
  struct Row {
    std::string text;
    std::string fault;
  };
  const Row rows[] = {
      {"title = \"公園まで歩く\"\nwalker = \"Ｐさん\"\npoints = []\n",
       "f.toml:1:9: ほかの問題の予想です: 「公園まで歩く」（いまの問題は「学校からＡ湖まで」）"},
      {"title = \"学校からＡ湖まで\"\nwalker = \"太郎\"\npoints = []\n", "f.toml:2:10: この問題に「太郎」はいません"},
      {"title = \"学校からＡ湖まで\"\nwalker = \"Ｐさん\"\npoints = [[61, 0]]\n",
       "f.toml:3:11: 時間の軸の外の点です（61 分）"},
      {"title = \"学校からＡ湖まで\"\nwalker = \"Ｐさん\"\npoints = [[6, 3201]]\n",
       "f.toml:3:11: 道の外の点です（3201 m）"},
      {"title = \"学校からＡ湖まで\"\nwalker = \"Ｐさん\"\npoints = [[6]]\n",
       "f.toml:3:11: 点は [分, m] の二つの数で書いてください"},
      {"title = \"学校からＡ湖まで\"\nwalker = \"Ｐさん\"\n", "f.toml:1:1: 予想のファイルに「points」がありません"},
      {"title = \"学校からＡ湖まで\"\nwalker = \"Ｐさん\"\npoints = []\nnote = 1\n", "f.toml:4:1: 知らないキーです: 「note」"},
      {"title = [", "f.toml:1:10: TOMLとして読めません"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const PredictionRead bad = ParsePrediction(row.text, "f.toml", lake);
    EXPECT_FALSE(bad.Read);
    EXPECT_EQ(bad.Fault.substr(0, row.fault.size()), row.fault);
  }
  // A title that TOML must escape is written so that it reads back.
  Problem odd = LakeProblem();
  odd.Title = "「\"a\\b\"」\n";
  const Schedule oddSchedule(odd);
  EXPECT_TRUE(ParsePrediction(PredictionText(odd, 0, p), "o.toml", oddSchedule).Read);
}

}  // namespace
}  // namespace wg::model
