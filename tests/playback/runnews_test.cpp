// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <utility>
#include <vector>

#include "playback/runnews.h"
#include "tests/support/runfixture.h"

namespace wg::test {
namespace {

// Keeps every piece of news as the runs tell it.
struct Recorder : ReaderNews {
  void Tell(const std::string& text, bool kept) override { told.emplace_back(text, kept); }
  std::vector<std::pair<std::string, bool>> told;
};

class RunNewsTest : public RunFixture {
 protected:
  RunNewsTest() { form.SetNews(&news); }
  Recorder news;
};

TEST(RunNews, TheClockWithItsUnitAndNoBlank) {
  const struct {
    const char* clock;
    const char* news;
    const char* end;
  } rows[] = {
      {" 5.0", "5.0 分", "5.0 分、終わり"},
      {" 50.0", "50.0 分", "50.0 分、終わり"},
      {"0.5", "0.5 分", "0.5 分、終わり"},
      {"0.0", "0.0 分", "0.0 分、終わり"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(playback::ClockNews(row.clock), row.news) << row.clock;
    EXPECT_EQ(playback::EndNews(row.clock), row.end) << row.clock;
  }
}

std::vector<std::pair<std::string, bool>> Marks(int from, int to, bool kept) {
  std::vector<std::pair<std::string, bool>> marks;
  for (int m = from; m <= to; m += 5) marks.emplace_back(std::to_string(m) + ".0 分", kept);
  return marks;
}

// An automatic run offers the clock every five minutes, which a listener may
// miss, and keeps its end; a manual run keeps every stop.
TEST_F(RunNewsTest, EachRunTellsItsMarksAndItsEnd) {
  PressNextAtEveryStop();
  const struct {
    const char* name;
    Button Form1::*button;
    std::vector<std::pair<std::string, bool>> told;
  } rows[] = {
      {"automatic P", &Form1::Command1, Marks(5, 45, false)},
      {"automatic P and Q", &Form1::Command2, Marks(5, 45, false)},
      {"manual P", &Form1::Command4, Marks(0, 45, true)},
      {"manual P and Q", &Form1::Command5, Marks(0, 45, true)},
  };
  for (const auto& row : rows) {
    news.told.clear();
    (form.*row.button).Click();
    auto want = row.told;
    want.emplace_back("50.0 分、終わり", true);
    EXPECT_EQ(news.told, want) << row.name;
  }
}

// A manual stop is told before it waits: a listener hears it while the stop
// stands.
TEST_F(RunNewsTest, AStopIsToldWhileItWaits) {
  std::vector<std::size_t> toldAtStop;
  events.Whenever([this] { return StopAt(550); },
                  [&] {
                    toldAtStop.push_back(news.told.size());
                    form.Command6.Click();
                  });
  PressNextAtEveryStop();
  form.Command4.Click();
  ASSERT_EQ(toldAtStop.size(), 1u);
  EXPECT_EQ(news.told.at(toldAtStop[0] - 1).first, "5.0 分");
}

// A run cut short by the program's end tells no end.
TEST_F(RunNewsTest, ARunCutShortTellsNoEnd) {
  events.AtPass(120, [&] { events.End(); });
  form.Command2.Click();
  for (const auto& [text, kept] : news.told) EXPECT_EQ(text.find("終わり"), std::string::npos) << text;
  EXPECT_FALSE(news.told.empty());
}

// The reset and the instant graph are no runs: they tell nothing.
TEST_F(RunNewsTest, TheResetAndTheInstantGraphTellNothing) {
  form.Command3.Click();
  form.Command7.Click();
  EXPECT_TRUE(news.told.empty());
}

}  // namespace
}  // namespace wg::test
