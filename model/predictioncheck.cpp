// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/predictioncheck.h"

#include <algorithm>
#include <cmath>
#include <functional>


namespace wg::model {
namespace {

// Times worked out from fractional minutes may miss a tenth by a rounding
// error.
constexpr double Slack = 1e-9;
// One pixel of the road in the window.
double Pixel(const Schedule& s) { return s.Of().Length / Schedule::RoadPixels; }

int FirstMoment(const Schedule& s, int walker) {
  // The first whole tenth not before the start: 100/9 minutes gives moment 112. The slack keeps a
  // start of 30.0000000001 tenths at 30 instead of pushing it to 31.
  return static_cast<int>(std::ceil(s.Of().Walkers[static_cast<std::size_t>(walker)].Start * 10 - Slack));
}
int LastMoment(const Schedule& s, int walker) {
  // The mirror of the first moment: rounds down, with the slack letting 29.9999999999 tenths count
  // as 30.
  return static_cast<int>(std::floor(s.ArrivalMinutes(walker) * 10 + Slack));
}

using Graph = std::function<std::optional<double>(int)>;

// Meetings over whole moments, between which both move straight: a crossing
// is placed where the straight lines cross. Coming within `near` without
// crossing, the meeting is where the gap stops closing.
std::vector<Meeting> Meetings(const Graph& a, const Graph& b, int first, int last, double near, double far) {
  // Unknown has no earlier moment to compare with. Closing means a meeting has been noted but may
  // still move while the gap shrinks. Together finds no further meeting until the two have been
  // Apart again.
  enum class State { Unknown, Closing, Together, Apart };
  std::vector<Meeting> found;
  State state = State::Unknown;
  double side = 0;
  double lastGap = 0;
  double lastA = 0;
  for (int moment = first; moment <= last; ++moment) {
    const std::optional<double> at = a(moment);
    const std::optional<double> bt = b(moment);
    // A moment missing from either graph starts the comparison afresh, so no crossing is placed
    // across a hole in a drawing.
    if (!at || !bt) {
      state = State::Unknown;
      continue;
    }
    const double gap = *at - *bt;
    // The side is the sign of the gap when they were last apart or closing. A gap of exactly 0 is
    // not yet a crossing; the next moment shows whether they pass or turn back.
    const bool crossed = (gap > 0) != (side > 0) && gap != 0;
    if (state == State::Unknown) {
      // Already level at the first comparable moment, they start as Together, and no meeting is
      // noted.
      state = std::abs(gap) <= far ? State::Together : State::Apart;
    } else if ((state == State::Apart || state == State::Closing) && crossed) {
      // The part of the step at which the gap reaches 0: from 30 to -10 it is 30/40 = 0.75, so at
      // moment 51 the crossing lies at 5.075 minutes.
      const double along = lastGap / (lastGap - gap);
      const Meeting crossing{(moment - 1 + along) / 10.0, lastA + (*at - lastA) * along};
      // A crossing takes the place of the meeting noted while closing in, so that one approach
      // counts once.
      if (state == State::Closing) found.back() = crossing;
      else found.push_back(crossing);
      state = State::Together;
    } else if (state == State::Closing && std::abs(gap) < std::abs(lastGap)) {
      found.back() = {moment / 10.0, *at};
    } else if (state == State::Apart && std::abs(gap) <= near) {
      found.push_back({moment / 10.0, *at});
      state = State::Closing;
    } else if (state == State::Closing) {
      // The gap has stopped shrinking, so the meeting noted last stands.
      state = State::Together;
    }
    // Checked after the step above, so that a crossing which jumps beyond `far` at once is Apart
    // in the same round, with its new side, and is not found again.
    if ((state == State::Together || state == State::Closing) && std::abs(gap) > far) state = State::Apart;
    if (state == State::Apart || state == State::Closing) side = gap == 0 ? side : gap;
    lastGap = gap;
    lastA = *at;
  }
  return found;
}

// Reads walkers 0 and 1, so callers turn away schedules with fewer than two first.
int MeetingEnd(const Schedule& s) {
  return std::min(LastMoment(s, 0), LastMoment(s, 1));
}

std::string Minutes(double minutes) {
  // Rounding to whole tenths before splitting carries over correctly: 4.96 becomes 50 tenths and
  // "5.0".
  const double tenths = std::round(minutes * 10);
  std::string text = std::to_string(static_cast<long long>(tenths) / 10) + "." +
                     std::to_string(static_cast<long long>(tenths) % 10);
  return text + " 分";
}

std::string Metres(double metres) { return std::to_string(std::lround(metres)) + " m"; }

std::string MeetingText(const std::optional<Meeting>& m) {
  return m ? Minutes(m->Minutes) + " " + Metres(m->Metres) : std::string("なし");
}

std::string RestText(const std::optional<Rest>& r) {
  return r ? Minutes(r->From) + "〜" + Minutes(r->To) + " " + Metres(r->Metres) : std::string("なし");
}

// The numbered heading of the n-th of several.
std::string Counted(const std::string& what, std::size_t n, std::size_t of) {
  return of > 1 ? what + "（" + std::to_string(n + 1) + " 回目）" : what;
}

// The predicted rest that overlaps the answer's most, else the nearest one.
std::optional<Rest> Matching(const Rest& answer, std::vector<Rest>& predicted) {
  if (predicted.empty()) return std::nullopt;
  const auto score = [&answer](const Rest& r) {
    // An overlap scores above 0 and a miss at most 0, so any overlap wins. For an answer from 10
    // to 15, a guess from 13 to 20 scores 2 and one from 16 to 18 scores -9, twice the distance
    // between the middles.
    const double overlap = std::min(r.To, answer.To) - std::max(r.From, answer.From);
    return overlap > 0 ? overlap : -std::abs((r.From + r.To) - (answer.From + answer.To));
  };
  const auto best = std::max_element(predicted.begin(), predicted.end(),
                                     [&score](const Rest& x, const Rest& y) { return score(x) < score(y); });
  const Rest found = *best;
  // Taken out so that a later rest of the answer cannot claim the same guess; the copy above is
  // needed because erasing ends the iterator's use.
  predicted.erase(best);
  return found;
}

}  // namespace

WalkerScore ScoreOf(const Schedule& s, int walker, const Prediction& prediction) {
  const int first = FirstMoment(s, walker);
  const int last = LastMoment(s, walker);
  int covered = 0;
  double squares = 0;
  for (int moment = first; moment <= last; ++moment) {
    const std::optional<double> guess = prediction.At(moment);
    // Undrawn moments add nothing to the error; they lower the share alone.
    if (!guess) continue;
    ++covered;
    const double miss = *guess - s.Metres(walker, moment / 10.0);
    squares += miss * miss;
  }
  WalkerScore score;
  const int moments = last - first + 1;
  score.Share = moments > 0 ? static_cast<double>(covered) / moments : 0;
  // Compared in whole numbers, so exactly half is enough; the check for 0 keeps the division sound
  // when nothing is covered.
  if (covered > 0 && 2 * covered >= moments) score.Rms = std::sqrt(squares / covered);
  return score;
}

std::vector<Meeting> AnswerMeetings(const Schedule& s) {
  if (s.Walkers() < 2) return {};
  const auto walker = [&s](int w) {
    return [&s, w](int moment) -> std::optional<double> { return s.Metres(w, moment / 10.0); };
  };
  // Both graphs are computed, so the tolerance only has to absorb rounding: 2.4 mm on a road of
  // 2400 m.
  const double level = 1e-6 * s.Of().Length;
  return Meetings(walker(0), walker(1), 0, MeetingEnd(s), level, level);
}

std::vector<Meeting> PredictedMeetings(const Schedule& s, const Prediction& first, const Prediction& second) {
  if (s.Walkers() < 2) return {};
  return Meetings([&first](int m) { return first.At(m); }, [&second](int m) { return second.At(m); }, 0,
                  MeetingEnd(s), Pixel(s), 4 * Pixel(s));
}

std::vector<Rest> AnswerRests(const Schedule& s, int walker) {
  const Walker& w = s.Of().Walkers[static_cast<std::size_t>(walker)];
  std::vector<Rest> rests;
  double at = w.Start;
  for (const Leg& leg : w.Legs) {
    // The rest begins where the legs before it end, so its distance is read at that time. Two
    // resting legs in a row stay two rests.
    if (leg.Rest) rests.push_back({at, at + leg.Minutes, s.Metres(walker, at)});
    at += leg.Minutes;
  }
  return rests;
}

std::vector<Rest> PredictedRests(const Schedule& s, int walker, const Prediction& prediction) {
  constexpr int Window = 5;
  constexpr int Shortest = 10;
  const double band = 0.75 * Pixel(s);
  const int first = FirstMoment(s, walker);
  const int last = LastMoment(s, walker);
  // One flag for each moment from `first` on, hence the index m - first; the lower bound of 0
  // keeps an empty span from giving a negative size.
  std::vector<bool> still(static_cast<std::size_t>(std::max(0, last - first + 1)), false);
  for (int start = first; start + Window <= last; ++start) {
    double low = 0;
    double high = 0;
    bool whole = true;
    for (int m = start; m <= start + Window && whole; ++m) {
      const std::optional<double> at = prediction.At(m);
      whole = at.has_value();
      if (!whole) break;
      low = m == start ? *at : std::min(low, *at);
      high = m == start ? *at : std::max(high, *at);
    }
    if (!whole || high - low > band) continue;
    // A window spans five tenths and so six moments, and all six are marked. Overlapping windows
    // join into one stretch, which as a whole may drift further than the band, as each window is
    // judged by itself.
    for (int m = start; m <= start + Window; ++m) still[static_cast<std::size_t>(m - first)] = true;
  }
  std::vector<Rest> rests;
  for (int m = first; m <= last; ++m) {
    if (!still[static_cast<std::size_t>(m - first)]) continue;
    int end = m;
    double sum = 0;
    while (end <= last && still[static_cast<std::size_t>(end - first)]) sum += *prediction.At(end++);
    // `end` is one past the stretch, so more than ten moments means at least eleven, which span a
    // full minute: 20 to 30 is a rest from 2.0 to 3.0. Its place is the mean of the drawn
    // distances.
    if (end - m > Shortest) rests.push_back({m / 10.0, (end - 1) / 10.0, sum / (end - m)});
    m = end;
  }
  return rests;
}

std::string ScoreLine(const std::string& name, const WalkerScore& score) {
  // Rounded down so that 100 % means full cover; the slack saves a share of 0.29, whose product
  // with 100 comes out just below 29.
  const std::string share = "予想した時間 " + std::to_string(static_cast<int>(std::floor(score.Share * 100 + Slack))) + " %";
  if (!score.Rms) return name + ": " + share + "（半分に足りないので、ずれは出しません）";
  return name + ": 平均のずれ " + Metres(*score.Rms) + "（" + share + "）";
}

// Needs a prediction for each walker, since they are indexed without a check.
std::vector<std::string> CheckLines(const Schedule& s, const std::vector<Prediction>& predictions) {
  std::vector<std::string> lines;
  for (int w = 0; w < s.Walkers(); ++w)
    lines.push_back(ScoreLine(s.Of().Walkers[static_cast<std::size_t>(w)].Name,
                              ScoreOf(s, w, predictions[static_cast<std::size_t>(w)])));
  if (s.Walkers() == 2) {
    const std::vector<Meeting> answer = AnswerMeetings(s);
    const std::vector<Meeting> guess = PredictedMeetings(s, predictions[0], predictions[1]);
    // Meetings are paired by their order, not by nearness in time. The longer list sets the count,
    // and the side that runs out shows "なし".
    const std::size_t count = std::max(answer.size(), guess.size());
    for (std::size_t i = 0; i < count; ++i) {
      const auto pick = [i](const std::vector<Meeting>& v) {
        return i < v.size() ? std::optional<Meeting>(v[i]) : std::nullopt;
      };
      lines.push_back(Counted("出会う", i, count) + ": 予想 " + MeetingText(pick(guess)) + " / 答え " +
                      MeetingText(pick(answer)));
    }
  }
  for (int w = 0; w < s.Walkers(); ++w) {
    const std::vector<Rest> answer = AnswerRests(s, w);
    // Not const, because Matching removes what it hands out. Guessed rests left over after the
    // answer's are matched get no line.
    std::vector<Rest> guess = PredictedRests(s, w, predictions[static_cast<std::size_t>(w)]);
    const std::string heading = s.Of().Walkers[static_cast<std::size_t>(w)].Name + "の休み";
    for (std::size_t i = 0; i < answer.size(); ++i)
      lines.push_back(Counted(heading, i, answer.size()) + ": 予想 " + RestText(Matching(answer[i], guess)) +
                      " / 答え " + RestText(answer[i]));
  }
  return lines;
}

}  // namespace wg::model
