// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/qrmodules.h"

#include <gtest/gtest.h>

#include <string>

namespace wg::model {
namespace {

// A longer text takes a larger code; its finder patterns stand in three of
// its corners. (The code is read back off the screen in the editor's test.)
TEST(QrModules, TheCodeGrowsWithItsText) {
  const QrModules small = *QrCodeOf("https://school.example/w.html#problem=Zm9v");
  const QrModules large = *QrCodeOf(std::string(1500, 'A'));
  EXPECT_GE(small.Size, 21);
  EXPECT_GT(large.Size, small.Size);
  for (const QrModules* code : {&small, &large}) {
    ASSERT_EQ(code->Dark.size(), static_cast<std::size_t>(code->Size * code->Size));
    const int last = code->Size - 1;
    EXPECT_TRUE(code->At(0, 0) && code->At(last, 0) && code->At(0, last));
    // The white ring inside each finder pattern.
    EXPECT_FALSE(code->At(1, 1) || code->At(last - 1, 1) || code->At(1, last - 1));
  }
}

// Bytes of a link up to what the largest code holds make a code; one more
// makes none rather than an error.
TEST(QrModules, ATextLongerThanACodeHoldsHasNone) {
  const std::optional<QrModules> most = QrCodeOf(std::string(QrMostBytes, 'a'));
  ASSERT_TRUE(most.has_value());
  EXPECT_EQ(most->Size, 177);
  EXPECT_FALSE(QrCodeOf(std::string(QrMostBytes + 1, 'a')).has_value());
}

}  // namespace
}  // namespace wg::model
