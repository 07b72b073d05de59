// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/prediction.h"
#include "model/schedule.h"

// How close the pupils' predictions came to the answer: for each walker the
// root-mean-square difference in metres and the share of his walk they
// cover; then the moments that matter, each as the prediction has it and as
// the answer has it.
namespace wg::model {

struct WalkerScore {
  // Of the moments (tenths of a minute) from the walker's start to his
  // arrival, the share the prediction covers, 0 to 1.
  double Share = 0;
  // Over the moments covered; none where less than half is covered.
  std::optional<double> Rms;
};

WalkerScore ScoreOf(const Schedule& schedule, int walker, const Prediction& prediction);

// Where two walkers come level after having been apart.
struct Meeting {
  double Minutes = 0;
  double Metres = 0;
};

// While both are on the road, up to the first arrival; standing together at
// the start is no meeting.
std::vector<Meeting> AnswerMeetings(const Schedule& schedule);
// The same, in the two predictions, over the same time. Lines drawn by hand
// count as level within a pixel of the road and as apart again only beyond
// four, so that two lines drawn along each other meet once.
std::vector<Meeting> PredictedMeetings(const Schedule& schedule, const Prediction& first, const Prediction& second);

// A stretch of time a walker stands still, and where.
struct Rest {
  double From = 0;
  double To = 0;
  double Metres = 0;
};

// The answer's rests are its resting legs.
std::vector<Rest> AnswerRests(const Schedule& schedule, int walker);
// A prediction rests where it moves less than three quarters of a pixel of
// the road over half a minute, for a minute at least.
std::vector<Rest> PredictedRests(const Schedule& schedule, int walker, const Prediction& prediction);

// "Ｐさん: 平均のずれ 120 m（予想した時間 100 %）", with the walker's name.
std::string ScoreLine(const std::string& name, const WalkerScore& score);
// The score line of every walker, then each meeting and each of the
// answer's rests as "予想 … / 答え …". `predictions` has one per walker.
std::vector<std::string> CheckLines(const Schedule& schedule, const std::vector<Prediction>& predictions);

}  // namespace wg::model
