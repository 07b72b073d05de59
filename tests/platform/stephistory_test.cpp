// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/stephistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wg {
namespace {

// Takes back everything there is, newest first.
std::vector<int> UndoAll(StepHistory<int>& h) {
  std::vector<int> out;
  while (const int* step = h.Undo()) out.push_back(*step);
  return out;
}

TEST(StepHistory, TakesBackAndBringsBackInOrder) {
  StepHistory<int> h(1000);
  for (int i = 1; i <= 3; ++i) h.Push(i, 10);
  EXPECT_EQ(*h.Undo(), 3);
  EXPECT_EQ(*h.Undo(), 2);
  EXPECT_EQ(*h.Redo(), 2);
  EXPECT_EQ(h.UndoCount(), 2);
  EXPECT_EQ(h.RedoCount(), 1);
  // A new step drops what could be brought back, and its bytes.
  h.Push(4, 10);
  EXPECT_EQ(h.Redo(), nullptr);
  EXPECT_EQ(h.Bytes(), 30u);
  EXPECT_EQ(UndoAll(h), (std::vector<int>{4, 2, 1}));
  EXPECT_EQ(h.Undo(), nullptr);
}

// The oldest steps go first, by count and by bytes; the newest stays even
// when it alone is over the bytes.
TEST(StepHistory, KeepsTheNewestWithinItsBounds) {
  const struct {
    int pushes;
    std::size_t size;
    std::size_t maxBytes;
    int kept;
    int oldestKept;
  } rows[] = {
      {150, 1, 1000, StepHistory<int>::MaxSteps, 51},
      {10, 100, 450, 4, 7},
      {3, 5000, 1000, 1, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pushes);
    StepHistory<int> h(row.maxBytes);
    for (int i = 1; i <= row.pushes; ++i) h.Push(i, row.size);
    EXPECT_EQ(h.UndoCount(), row.kept);
    EXPECT_EQ(h.Bytes(), row.size * static_cast<std::size_t>(row.kept));
    const std::vector<int> all = UndoAll(h);
    EXPECT_EQ(all.front(), row.pushes);
    EXPECT_EQ(all.back(), row.oldestKept);
  }
}

// A step may own what it keeps (the page's snapshots): dropped steps are
// destroyed, kept ones are not.
TEST(StepHistory, DestroysOnlyTheStepsItDrops) {
  auto count = std::make_shared<int>(0);
  struct Owned {
    std::shared_ptr<int> alive;
  };
  StepHistory<Owned> h(1000);
  for (int i = 0; i < 3; ++i) h.Push(Owned{count}, 1);
  EXPECT_EQ(count.use_count(), 4);
  h.Undo();
  h.Undo();
  h.Push(Owned{count}, 1);
  EXPECT_EQ(count.use_count(), 3);
  h.Clear();
  EXPECT_EQ(count.use_count(), 1);
}

}  // namespace
}  // namespace wg
