// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/newspacer.h"

namespace wg {
namespace {

struct Offer {
  Tick at;
  const char* text;
  // False lets news that comes too soon be dropped; true makes it wait for its turn, unless later
  // kept news replaces it.
  bool kept;
};

struct Told {
  Tick at;
  std::string text;
  bool operator==(const Told&) const = default;
};

// Offers the news on a virtual clock and takes what waits at the moment it
// is due, as the window's timer does: what a listener hears, and when.
std::vector<Told> Heard(const std::vector<Offer>& offers) {
  NewsPacer pacer;
  std::vector<Told> heard;
  const auto flushUntil = [&](Tick until) {
    // Ends only because TakeDue clears what waits; otherwise DueAt would give the same tick again.
    while (auto due = pacer.DueAt()) {
      if (*due > until) break;
      // Taken at its due tick, not at until, so the recorded time is when the news fell due.
      const auto text = pacer.TakeDue(*due);
      if (text) heard.push_back({*due, *text});
    }
  };
  for (const Offer& offer : offers) {
    // Waiting news must come out before the next offer is judged: in the last row "b" is told at
    // 1000, so "c" at 1500 is only 500 later and is dropped.
    flushUntil(offer.at);
    if (auto text = pacer.Offer(offer.text, offer.kept, offer.at)) heard.push_back({offer.at, *text});
  }
  // Far past the last offer of any row, so news still waiting is heard too.
  flushUntil(1'000'000);
  return heard;
}

TEST(NewsPacer, AtMostOneASecondKeptNewsWaitsItsTurn) {
  const struct {
    const char* name;
    std::vector<Offer> offers;
    std::vector<Told> heard;
  } rows[] = {
      {"spaced news is told at once", {{0, "a", false}, {1000, "b", false}, {2500, "c", true}},
       {{0, "a"}, {1000, "b"}, {2500, "c"}}},
      {"news too soon is dropped", {{0, "a", false}, {400, "b", false}, {999, "c", false}, {1000, "d", false}},
       {{0, "a"}, {1000, "d"}}},
      {"a run at speed 0: one mark, the end a second later",
       {{10, "5.0", false}, {11, "10.0", false}, {15, "45.0", false}, {16, "end", true}},
       {{10, "5.0"}, {1010, "end"}}},
      {"the latest kept news takes the place of what waits",
       {{0, "0.0", true}, {200, "5.0", true}, {300, "10.0", true}}, {{0, "0.0"}, {1000, "10.0"}}},
      {"news that may be dropped leaves kept news waiting", {{0, "a", true}, {100, "b", true}, {500, "c", false}},
       {{0, "a"}, {1000, "b"}}},
      {"waited news counts as the last", {{0, "a", true}, {100, "b", true}, {1500, "c", false}, {2000, "d", false}},
       {{0, "a"}, {1000, "b"}, {2000, "d"}}},
  };
  for (const auto& row : rows) EXPECT_EQ(Heard(row.offers), row.heard) << row.name;
}

TEST(NewsPacer, NothingIsDueBeforeItsTurn) {
  NewsPacer pacer;
  ASSERT_TRUE(pacer.Offer("a", false, 100));
  EXPECT_FALSE(pacer.DueAt());
  EXPECT_FALSE(pacer.Offer("b", true, 600));
  // Counted from the news told at 100, not from the offer at 600: 100 + 1000.
  EXPECT_EQ(pacer.DueAt(), 1100);
  // Asking one tick early must leave "b" waiting for the next call.
  EXPECT_FALSE(pacer.TakeDue(1099));
  EXPECT_EQ(pacer.TakeDue(1100), "b");
  EXPECT_FALSE(pacer.DueAt());
  EXPECT_FALSE(pacer.TakeDue(5000));
}

}  // namespace
}  // namespace wg
