// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/problemlink.h"

#include <gtest/gtest.h>

#include <string>

namespace wg::model {
namespace {

// The alphabet's last two letters, and every length of the last group.
TEST(ProblemLink, Base64UrlWithoutPadding) {
  const struct {
    std::string bytes;
    const char* text;
  } rows[] = {{"", ""},
              {"f", "Zg"},
              {"fo", "Zm8"},
              {"foo", "Zm9v"},
              {"foob", "Zm9vYg"},
              {"fooba", "Zm9vYmE"},
              {"foobar", "Zm9vYmFy"},
              {"\xfb\xff", "-_8"},
              {"\xfb\xef\xbe", "----"},
              {"\xff\xff\xff", "____"},
              {"題", "6aGM"}};
  for (const auto& row : rows) EXPECT_EQ(Base64Url(row.bytes), row.text) << row.text;
}

TEST(ProblemLink, TheLinkIsThePageWithTheFileInItsFragment) {
  const struct {
    const char* page;
    const char* link;
  } rows[] = {{"https://school.example/walkgraph.html", "https://school.example/walkgraph.html#problem=Zm9v"},
              {"https://school.example/walkgraph.html#problem=old", "https://school.example/walkgraph.html#problem=Zm9v"},
              {"https://school.example/w.html?x=1#top", "https://school.example/w.html?x=1#problem=Zm9v"}};
  for (const auto& row : rows) EXPECT_EQ(ProblemLink(row.page, "foo"), row.link);
}

// A longer text takes a larger code; its finder patterns stand in its
// corners. (The code is read back from the screen in the editor's test.)
TEST(ProblemLink, QrCodeGrowsWithItsText) {
  const QrModules small = QrCodeOf("https://school.example/w.html#problem=Zm9v");
  const QrModules large = QrCodeOf(std::string(1500, 'A'));
  EXPECT_GE(small.Size, 21);
  EXPECT_GT(large.Size, small.Size);
  for (const QrModules* code : {&small, &large}) {
    ASSERT_EQ(code->Dark.size(), static_cast<std::size_t>(code->Size * code->Size));
    const int last = code->Size - 1;
    EXPECT_TRUE(code->At(0, 0) && code->At(last, 0) && code->At(0, last));
  }
}

}  // namespace
}  // namespace wg::model
