// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/problemlink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "model/base64url.h"

namespace wg::model {
namespace {

// Checks how a problem travels inside a link, from the letters of the code up to the whole
// address. The base64url functions are tested first, in both directions and on codes they must
// refuse. ReadProblemLink is then given codes made by a separate encoder in this test, so a
// mistake shared by the program's own encoder and decoder would still show. Last, ProblemLink
// builds a full address, and the code cut from its end has to read back as the same problem.
TEST(Base64Url, DecodesTheUrlAlphabetWithOrWithoutPadding) {
  const struct {
    const char* code;
    std::optional<std::string> bytes;
  } rows[] = {
      // RFC 4648's own examples.
      {"", ""},
      {"Zg", "f"},
      {"Zm8", "fo"},
      {"Zm9v", "foo"},
      {"Zm9vYg", "foob"},
      {"Zm9vYmE", "fooba"},
      {"Zm9vYmFy", "foobar"},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      // The two letters of its own, where base64 has "+" and "/".
      {"-_8", "\xfb\xff"},
      {"5ZWP6aGM", "問題"},
      {"+/8", std::nullopt},
      {"Zm9v=", std::nullopt},
      {"Zg=", std::nullopt},
      {"Zm9vY", std::nullopt},
      {"Zm 9v", std::nullopt},
      {"Zm9v\n", std::nullopt},
      {"Zm9v%3D", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(DecodeBase64Url(row.code), row.bytes);
  }
}

// Encoded and decoded again, and the letters a link carries.
TEST(Base64Url, EncodesWithoutPaddingWhatItDecodes) {
  const struct {
    // The bytes fb ef be are four groups of 62 and ff ff ff four groups of 63, which gives the two
    // letters that differ from plain base64, four times each.
    std::string bytes;
    const char* code;
  } rows[] = {{"", ""},         {"f", "Zg"},          {"fo", "Zm8"},        {"foo", "Zm9v"},
              {"foob", "Zm9vYg"}, {"\xfb\xff", "-_8"}, {"\xfb\xef\xbe", "----"}, {"\xff\xff\xff", "____"},
              {"問題", "5ZWP6aGM"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(EncodeBase64Url(row.bytes), row.code);
    EXPECT_EQ(DecodeBase64Url(row.code), row.bytes);
  }
}

// Read in binary mode so that the bytes arrive unchanged. A file that cannot be opened gives an
// empty string and no error, which is why the lake test asserts that its text is not empty.
std::string Shipped(const std::string& name) {
  std::ifstream file(std::string(WALKGRAPH_PROBLEMS) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What Python's base64.urlsafe_b64encode gives, without its padding.
std::string Encoded(const std::string& bytes) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string code;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to unsigned char comes before the shift: where char is signed, a UTF-8 byte above
    // 7f would be negative and spill ones over the group.
    unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
    // Bytes past the end stay zero in the group, which fills up the last letter's bits.
    if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    // One byte left gives 4 / 3 + 1 = 2 letters, two give 8 / 3 + 1 = 3, and three or more are
    // capped at 4. So "f" becomes "Zg" with no padding.
    const std::size_t chars = std::min<std::size_t>(4, (bytes.size() - i) * 4 / 3 + 1);
    // Takes six bits at a time from the top, with shifts of 18, 12, 6 and 0.
    for (std::size_t k = 0; k < chars; ++k) code += alphabet[(group >> (18 - 6 * k)) & 63];
  }
  return code;
}

TEST(ProblemLink, CarriesTheFileAndItsFaultsNamedAfterTheLink) {
  const std::string lake = Shipped("lake.toml");
  ASSERT_FALSE(lake.empty());
  const std::string faulty = "title = \"t\"\n[road]\nnear = \"Ａ\"\nfar = \"Ｂ\"\nmetres = 0\n";
  const struct {
    const char* what;
    std::string code;
    // Null marks a row that has to fail; the other rows must read and carry this title.
    const char* title;
    // Compared as a prefix, so rows about the parser's own faults can stop after the position.
    // Faults in the code itself or its size have no line and column, because no text was parsed.
    const char* fault;
  } rows[] = {
      {"the lake file", Encoded(lake), "学校からＡ湖まで", ""},
      {"a fault in the file", Encoded(faulty), nullptr, "リンク:5:10: 道のりは正の数でなければなりません（0）"},
      {"not TOML", Encoded("title = \"t\n"), nullptr, "リンク:1:11: TOMLとして読めません（"},
      {"bytes that are no UTF-8", Encoded("title = \"\xff\"\n"), nullptr, "リンク:1:"},
      {"cut off before its time axis", Encoded(lake.substr(0, lake.find("[time]"))), nullptr,
       "リンク:1:1: ファイルに「time」がありません"},
      {"cut off in a group of four", Encoded(lake).substr(0, 9), nullptr,
       "リンク: 問題の符号が読めません（base64url で書かれていません）"},
      {"no base64url", "dGl0bGU+", nullptr, "リンク: 問題の符号が読めません（base64url で書かれていません）"},
      {"a larger file than a problem's", Encoded(std::string(MaxProblemBytes + 1, '#')), nullptr,
       "リンク: ファイルが大きすぎます（問題のファイルは65536バイトまで）"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const ProblemRead read = ReadProblemLink(row.code);
    if (row.title != nullptr) {
      ASSERT_TRUE(read.Read.has_value()) << read.Fault;
      EXPECT_EQ(read.Read->Title, row.title);
      continue;
    }
    EXPECT_FALSE(read.Read.has_value());
    EXPECT_EQ(read.Fault.substr(0, std::string(row.fault).size()), row.fault);
  }
}

// The page's address with the file: what the page reads back as the problem.
TEST(ProblemLink, TheLinkIsThePageWithTheFileInItsFragment) {
  const std::string lake = Shipped("lake.toml");
  const struct {
    const char* page;
    // The query stays and an old fragment is replaced, so making a link from a page already opened
    // by one does not pile up codes.
    const char* start;
  } rows[] = {{"https://school.example/walkgraph.html", "https://school.example/walkgraph.html#problem="},
              {"https://school.example/walkgraph.html#problem=old", "https://school.example/walkgraph.html#problem="},
              {"https://school.example/w.html?x=1#top", "https://school.example/w.html?x=1#problem="}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.page);
    const std::string link = ProblemLink(row.page, lake);
    ASSERT_EQ(link.substr(0, std::string(row.start).size()), row.start);
    // All that follows the expected start is the code, with nothing after it, or decoding would
    // fail.
    const ProblemRead read = ReadProblemLink(link.substr(std::string(row.start).size()));
    ASSERT_TRUE(read.Read.has_value()) << read.Fault;
    EXPECT_EQ(read.Read->Title, "学校からＡ湖まで");
  }
}

}  // namespace
}  // namespace wg::model
