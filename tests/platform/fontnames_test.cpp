// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/fontnames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace wg {
namespace {

// One entry of a name table. `bytes` is the string already in the encoding its platform asks for;
// the length and offset fields are missing here because Table works them out.
struct Record {
  std::uint16_t platform, encoding, language, id;
  std::string bytes;
};

// High byte first, as font files store numbers. The braces build a string of exactly two chars, so
// zero bytes are kept; bits above the low 16 are dropped.
std::string Be16(std::uint32_t v) { return {char((v >> 8) & 0xFF), char(v & 0xFF)}; }
std::string Be32(std::uint32_t v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }

// Writes code units, not characters: U+20B9F goes out as its surrogate pair D842 DF9F, four bytes.
std::string Utf16(const std::u16string& s) {
  std::string out;
  for (const char16_t c : s) out += Be16(c);
  return out;
}

// A name table as a font file holds it: the header, the records, the strings.
std::string Table(const std::vector<Record>& records) {
  // The third field is where the strings begin: 6 header bytes plus 12 for each record, so 66 for
  // five records.
  std::string head = Be16(0) + Be16(std::uint32_t(records.size())) + Be16(6 + 12 * std::uint32_t(records.size()));
  std::string strings;
  for (const Record& r : records) {
    // The offset counts from the start of the strings, so it has to be taken before this record's
    // own bytes are appended.
    head += Be16(r.platform) + Be16(r.encoding) + Be16(r.language) + Be16(r.id) +
            Be16(std::uint32_t(r.bytes.size())) + Be16(std::uint32_t(strings.size()));
    strings += r.bytes;
  }
  return head + strings;
}

using Names = std::vector<std::string>;

// Ids 1 and 16 give family names; 2 and 4 are in the table to show that they don't.
TEST(FontNames, FamilyNamesOfEveryPlatformAndLanguage) {
  // The strings take 9, 18, 14, 14 and 34 bytes, 89 in all. With the last 60 cut off, 29 remain:
  // the first two strings end at 9 and 27 and are whole, the third would end at 41. Both whole
  // ones read "IPAGothic", hence a single name.
  const std::string ipa = Table({{1, 0, 0, 1, "IPAGothic"},
                                 {3, 1, 0x409, 1, Utf16(u"IPAGothic")},
                                 {3, 1, 0x411, 1, Utf16(u"IPAゴシック")},
                                 {3, 1, 0x409, 2, Utf16(u"Regular")},
                                 {3, 1, 0x409, 4, Utf16(u"IPAGothic Regular")}});
  const struct {
    const char* what;
    std::string table;
    Names names;
  } rows[] = {
      {"Mac Roman, Windows English and Japanese, one name once", ipa, {"IPAGothic", "IPAゴシック"}},
      {"the typographic family beside the family",
       Table({{3, 1, 0x409, 1, Utf16(u"Noto Sans CJK JP Bold")}, {3, 1, 0x409, 16, Utf16(u"Noto Sans CJK JP")}}),
       {"Noto Sans CJK JP Bold", "Noto Sans CJK JP"}},
      {"a character beyond the basic plane", Table({{0, 4, 0, 1, Utf16(u"A\U00020B9F")}}), {"A\U00020B9F"}},
      {"a lone surrogate", Table({{3, 1, 0x409, 1, Utf16(u"A") + Be16(0xD800)}}), {"A\uFFFD"}},
      {"a platform whose encoding is not read", Table({{2, 0, 0, 1, "ISO"}, {1, 1, 11, 1, "\x82\xa0"}}), {}},
      {"empty", "", {}},
      {"the header cut short", ipa.substr(0, 5), {}},
      {"the records cut short: those whole are read", ipa.substr(0, 6 + 12 * 2), {}},
      {"the strings cut short: those whole are read", ipa.substr(0, ipa.size() - 60), {"IPAGothic"}},
  };
  for (const auto& row : rows) EXPECT_EQ(FamilyNames(row.table), row.names) << row.what;
}

TEST(FontNames, AStringPointingOutsideTheTableIsSkipped) {
  // The first record starts at byte 6 and its offset field 10 bytes into it, so setting the high
  // byte turns offset 0 into 0xFF00. Bytes 4 and 5 say where the strings start; moving that puts
  // both records outside.
  std::string table = Table({{3, 1, 0x409, 1, Utf16(u"Mona")}, {3, 1, 0x409, 1, Utf16(u"Mona")}});
  // The first record's offset and the count of strings far beyond the end.
  table[6 + 10] = char(0xFF);
  EXPECT_EQ(FamilyNames(table), Names{"Mona"});
  table.replace(4, 2, Be16(0xFFF0));
  EXPECT_EQ(FamilyNames(table), Names{});
}

// Apart from ASCII case the whole name must match: a trailing blank or a missing letter is enough
// to differ.
TEST(FontNames, FamiliesCompareWithoutAsciiCase) {
  const Names names{"IPAPGothic", "IPA Pゴシック"};
  const struct {
    const char* family;
    bool named;
  } rows[] = {{"IPAPGothic", true}, {"ipapgothic", true}, {"IPA Pゴシック", true}, {"IPAGothic", false},
              {"IPAPGothic ", false}, {"", false}};
  for (const auto& row : rows) EXPECT_EQ(NamesFamily(names, row.family), row.named) << row.family;
}

// A font file with one table, or a collection of two such faces.
std::string Sfnt(const std::string& name, std::uint32_t at) {
  // Sixteen bytes of filler, so that the name table isn't the first one in the directory. A face
  // is 12 header bytes, two directory entries of 16, this filler, then the names at `at` + 60.
  // Table offsets count from the start of the file, not of the face, which is why `at` is needed.
  const std::string other = "head-table-bytes";
  return Be32(0x00010000) + Be16(2) + Be16(0) + Be16(0) + Be16(0) + "head" + Be32(0) +
         Be32(at + 12 + 32) + Be32(std::uint32_t(other.size())) + "name" + Be32(0) +
         Be32(at + 12 + 32 + std::uint32_t(other.size())) + Be32(std::uint32_t(name.size())) + other + name;
}

class FontFiles : public ::testing::Test {
 protected:
  std::string Write(const std::string& leaf, const std::string& bytes) {
    const auto path = std::filesystem::path(::testing::TempDir()) / leaf;
    // Binary mode keeps a 0x0A byte from being expanded on Windows. The temporary stream closes at
    // the end of this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
};

TEST_F(FontFiles, TheNameTableOfAFaceIsReadByItself) {
  const std::string mona = Table({{3, 1, 0x409, 1, Utf16(u"Mona")}});
  const std::string ipa = Table({{3, 1, 0x409, 1, Utf16(u"IPAGothic")}});
  const std::string single = Write("single.ttf", Sfnt(mona, 0));
  // The collection's header is 20 bytes: tag, version, count and two face offsets. This face is 60
  // + 26 = 86 bytes long, so the second starts at 106.
  const std::string first = Sfnt(mona, 20);
  const std::string collection =
      Write("two.ttc", "ttcf" + Be32(0x00010000) + Be32(2) + Be32(20) + Be32(20 + std::uint32_t(first.size())) + first +
                           Sfnt(ipa, 20 + std::uint32_t(first.size())));
  // The directory ends at byte 44; 40 bytes leave out just the length of the name table's entry.
  const std::string cut = Write("cut.ttf", Sfnt(mona, 0).substr(0, 40));
  const std::string text = Write("notafont.ttf", "this is not a font file at all");
  const struct {
    const char* what;
    std::string path;
    int index;
    std::string table;
  } rows[] = {
      {"one face", single, 0, mona},
      {"no second face in a single font", single, 1, ""},
      {"a collection's first face", collection, 0, mona},
      {"a collection's second face", collection, 1, ipa},
      {"a face beyond the collection", collection, 2, ""},
      {"a negative index", collection, -1, ""},
      {"a file cut inside its directory", cut, 0, ""},
      {"not a font", text, 0, ""},
      {"no such file", single + ".missing", 0, ""},
  };
  // Every failure, from a bad index to a missing file, comes back as an empty string.
  for (const auto& row : rows) EXPECT_EQ(NameTableOf(row.path, row.index), row.table) << row.what;
}

}  // namespace
}  // namespace wg
