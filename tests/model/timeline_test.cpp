// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/timeline.h"

#include <gtest/gtest.h>

#include "tests/support/commalocale.h"

#include <cmath>
#include <limits>
#include <cstdio>
#include <locale>
#include <stdexcept>
#include <string>

namespace wg::model {
namespace {

constexpr int kFirstStep = 600;
constexpr int kLastStep = 100;

struct WorkedRow {
  int step;
  Phase phase;
  double minutes;
  const char* clock;
  double p;
  double q;
  double timeX;
  double pGraphY;
  double qGraphY;
  int gap;
  const char* gapText;
};

TEST(Timeline, WorkedValuesAtPhaseBoundaries) {
  const WorkedRow rows[] = {
      {600, Phase::FirstLeg, 0, " 0.0", 600, 600, 70, 504, 504, 0, " 0"},
      {301, Phase::FirstLeg, 29.9, " 29.9", 301, 360.8, 369, 205, 264.8, 478, " 478"},
      {300, Phase::Rest, 30, " 30.0", 300, 360, 370, 204, 264, 480, " 480"},
      {226, Phase::Rest, 37.4, " 37.4", 300, 300.8, 444, 204, 204.8, 6, " 6"},
      {225, Phase::SecondLeg, 37.5, " 37.5", 300, 300, 445, 204, 204, 0, " 0"},
      {100, Phase::SecondLeg, 50, " 50.0", 200, 200, 570, 104, 104, 0, " 0"},
  };
  for (const WorkedRow& row : rows) {
    SCOPED_TRACE(row.step);
    EXPECT_EQ(PhaseOf(row.step), row.phase);
    EXPECT_DOUBLE_EQ(ClockMinutes(row.step), row.minutes);
    EXPECT_EQ(FormatMinutes(ClockMinutes(row.step)), row.clock);
    EXPECT_DOUBLE_EQ(PTop(row.step), row.p);
    EXPECT_DOUBLE_EQ(QTop(row.step), row.q);
    EXPECT_DOUBLE_EQ(TimeX(row.step), row.timeX);
    EXPECT_DOUBLE_EQ(TraceY(PTop(row.step)), row.pGraphY);
    EXPECT_DOUBLE_EQ(TraceY(QTop(row.step)), row.qGraphY);
    EXPECT_EQ(GapValue(row.step), row.gap);
    EXPECT_EQ(GapText(row.step), row.gapText);
  }
}

TEST(Timeline, ClockTextsOfTheFirstMinute) {
  // Only 0.1 to 0.9 lose the leading blank; the minute on either side keeps it.
  const struct {
    int step;
    const char* clock;
  } rows[] = {
      {600, " 0.0"}, {599, "0.1"}, {598, "0.2"}, {597, "0.3"},
      {596, "0.4"},  {595, "0.5"}, {594, "0.6"}, {593, "0.7"},
      {592, "0.8"},  {591, "0.9"}, {590, " 1.0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.step);
    EXPECT_EQ(FormatMinutes(ClockMinutes(row.step)), row.clock);
  }
}

TEST(Timeline, GapInTheFirstMinute) {
  const struct {
    int step;
    int gap;
  } rows[] = {{600, 0}, {599, 1}, {595, 8}, {591, 14}, {590, 16}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.step);
    EXPECT_EQ(GapValue(row.step), row.gap);
  }
}

TEST(Timeline, FormatMinutes) {
  const struct {
    double t;
    const char* clock;
  } rows[] = {
      {0, " 0.0"},   {0.1, "0.1"},     {0.5, "0.5"},     {0.9, "0.9"},
      {1, " 1.0"},   {5, " 5.0"},      {12.5, " 12.5"},  {29.9, " 29.9"},
      {50, " 50.0"}, {0.1 + 0.2, "0.3"}, {37.4, " 37.4"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.t);
    EXPECT_EQ(FormatMinutes(row.t), row.clock);
  }
}

TEST(Timeline, NumberText) {
  const struct {
    double x;
    const char* text;
  } rows[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {0.5, " .5"},
      {12.5, " 12.5"},
      {200, " 200"},
      {3200, " 3200"},
      {0.05, " .05"},
      {0.1 + 0.2, " .3"},                                // 15 digits hide the binary noise
      {1234567890123456.0, " 1234567890123460"},         // 16th digit rounded away
      {0.1234567890123456, " .123456789012346"},
      {1e-5, " .00001"},                                 // never an exponent
      {1e20, " 100000000000000000000"},
      {-2.5, "-2.5"},
      {-0.25, "-.25"},
      {9.999999999999999, " 10"},                        // the rounding carries into a new digit
      {std::numeric_limits<double>::infinity(), " inf"},
      {-std::numeric_limits<double>::infinity(), " -inf"},
      {std::numeric_limits<double>::quiet_NaN(), " nan"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(NumberText(row.x), row.text);
  }
}

// The axes and the messages keep the zero before the point.
TEST(Timeline, PlainNumber) {
  const struct {
    double x;
    const char* text;
  } rows[] = {
      {0, "0"}, {0.4, "0.4"}, {0.001, "0.001"}, {-0.4, "-0.4"}, {12000, "12000"}, {-2.5, "-2.5"}, {2.5, "2.5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(PlainNumber(row.x), row.text);
  }
}

TEST(Timeline, ReadNumber) {
  const struct {
    const char* text;
    double value;
  } rows[] = {
      {" 0.0", 0},   {"0.1", 0.1}, {" 12.5", 12.5}, {" 478", 478},
      {"   .5", 0.5}, {"", 0},     {"   ", 0},      {"abc", 0},
      // The number ends where its form ends; what follows is ignored.
      {"12.5分", 12.5}, {"-3", -3},  {"2.5e2", 250},  {"1e", 1},
      {"1e+", 1},     {"7.", 7},     {".", 0},        {"-", 0},
      {"+3", 0},      {"1e400", 0},  {"inf", 0},      {"nan", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ReadNumber(row.text), row.value);
  }
}

TEST(Timeline, TextsIgnoreACommaLocale) {
  test::CommaLocale locale;
  if (!locale.Active()) GTEST_SKIP() << "no locale with a decimal comma installed";
  EXPECT_EQ(NumberText(12.5), " 12.5");
  EXPECT_EQ(NumberText(0.1 + 0.2), " .3");
  EXPECT_EQ(FormatMinutes(0.5), "0.5");
  EXPECT_EQ(FormatMinutes(37.4), " 37.4");
  EXPECT_EQ(ReadNumber(" 12.5"), 12.5);
  EXPECT_EQ(GapValue(226), 6);
}

TEST(Timeline, PhasesFollowOneAnotherInRunOrder) {
  const struct {
    Phase phase;
    int first;
    int last;
  } phases[] = {
      {Phase::FirstLeg, 600, 301}, {Phase::Rest, 300, 226}, {Phase::SecondLeg, 225, 100}};
  int step = kFirstStep;
  for (const auto& expected : phases) {
    ASSERT_EQ(step, expected.first);
    for (; step >= expected.last; --step) {
      SCOPED_TRACE(step);
      ASSERT_EQ(PhaseOf(step), expected.phase);
    }
  }
  EXPECT_EQ(step, kLastStep - 1);
}

TEST(Timeline, ClockOfEveryStep) {
  for (int step = kFirstStep; step >= kLastStep; --step) {
    SCOPED_TRACE(step);
    const double minutes = ClockMinutes(step);
    EXPECT_NEAR(minutes * 10, 600 - step, 1e-9);

    // The gap is worked out from the text, so the text must read back exactly.
    const std::string clock = FormatMinutes(minutes);
    EXPECT_EQ(ReadNumber(clock), minutes);

    const std::size_t point = clock.find('.');
    ASSERT_NE(point, std::string::npos);
    EXPECT_EQ(point, clock.size() - 2) << "one decimal place: " << clock;
    const bool underAMinute = step > 590 && step < 600;
    EXPECT_EQ(clock.front() == ' ', !underAMinute) << clock;
  }
}

TEST(Timeline, MarkersOfEveryStep) {
  EXPECT_EQ(PTop(kFirstStep), 600);
  EXPECT_EQ(QTop(kFirstStep), 600);
  EXPECT_EQ(PTop(kLastStep), 200);
  EXPECT_EQ(QTop(kLastStep), 200);
  EXPECT_EQ(QTop(599), 599.2);

  // Going from step i to i - 1, P moves by the speed of step i's phase.
  for (int step = kFirstStep; step > kLastStep; --step) {
    SCOPED_TRACE(step);
    double pSpeed = 0.8;
    if (PhaseOf(step) == Phase::FirstLeg) pSpeed = 1;
    if (PhaseOf(step) == Phase::Rest) pSpeed = 0;
    EXPECT_NEAR(PTop(step) - PTop(step - 1), pSpeed, 1e-9);
    EXPECT_NEAR(QTop(step) - QTop(step - 1), 0.8, 1e-9);
    // P is never behind Q; in the second leg they walk together, equal up to
    // the rounding of the two formulas' divisions.
    EXPECT_LE(PTop(step), QTop(step) + 1e-9);
    if (PhaseOf(step) == Phase::SecondLeg) {
      EXPECT_NEAR(PTop(step), QTop(step), 1e-9);
    }
  }
}

TEST(Timeline, PStandsStillThroughTheRest) {
  for (int step = 300; step >= 225; --step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(PTop(step), 300);
    EXPECT_EQ(TraceY(PTop(step)), 204);
    EXPECT_EQ(GuideY(PTop(step)), 203);
  }
  EXPECT_EQ(PTop(301), 301);
  EXPECT_DOUBLE_EQ(PTop(224), 299.2);
}

TEST(Timeline, GraphTimeOfEveryStep) {
  for (int step = kFirstStep; step >= kLastStep; --step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(TimeX(step), 670 - step);
    // Ten pixels of width make one minute, from the time axis at x 70.
    EXPECT_NEAR(TimeX(step), 70 + 10 * ClockMinutes(step), 1e-9);
  }
}

TEST(Timeline, GapIsTheDistanceBetweenTheMarkers) {
  for (int step = kFirstStep; step >= kLastStep; --step) {
    SCOPED_TRACE(step);
    // Eight metres a pixel. Where the true distance is a whole number of metres
    // the divisions in QTop and PTop may land an ulp below it; every other
    // distance is at least 0.2 m from a whole number, so a 1e-6 nudge corrects
    // the former and cannot move the latter.
    const double metres = 8 * (QTop(step) - PTop(step));
    EXPECT_EQ(GapValue(step), static_cast<int>(std::floor(metres + 1e-6)));
    EXPECT_EQ(GapText(step), " " + std::to_string(GapValue(step)));
    if (PhaseOf(step) == Phase::SecondLeg) {
      EXPECT_EQ(GapValue(step), 0);
    }
  }
}

}  // namespace
}  // namespace wg::model
