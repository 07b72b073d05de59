// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/problemfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "model/schedule.h"

namespace wg::model {
namespace {

// Checks the reader of problem files on good files and on bad ones. The shipped files are read and
// then run through a Schedule, whose positions and arrivals are compared with answers worked by
// hand. For the faults, a small valid text is put together from parts, one part is replaced, and
// the message is compared with its line and column. Further tests cover size limits and paths that
// cannot be read as a file. WALKGRAPH_PROBLEMS has to be defined by the build as a string literal
// naming the directory of shipped problems.
std::string Shipped(const std::string& name) { return std::string(WALKGRAPH_PROBLEMS) + "/" + name; }

// LakeProblem() holds the same problem in code, so a change to either has to be made in both.
// Comparing member by member lets a failure name the value that differs.
TEST(ProblemFile, TheLakeFileIsTheLakeProblem) {
  const ProblemRead read = ReadProblemFile(Shipped("lake.toml"));
  ASSERT_TRUE(read.Read.has_value()) << read.Fault;
  const Problem& got = *read.Read;
  const Problem want = LakeProblem();
  EXPECT_EQ(got.Title, want.Title);
  EXPECT_EQ(got.Places, want.Places);
  EXPECT_EQ(got.Length, want.Length);
  EXPECT_EQ(got.AxisMinutes, want.AxisMinutes);
  EXPECT_EQ(got.StopMinutes, want.StopMinutes);
  EXPECT_EQ(got.TimeStep, want.TimeStep);
  EXPECT_EQ(got.DistanceStep, want.DistanceStep);
  // The loop below indexes both lists by the wanted size, so a shorter list must stop the test
  // here. The same holds for the legs.
  ASSERT_EQ(got.Walkers.size(), want.Walkers.size());
  for (std::size_t w = 0; w < want.Walkers.size(); ++w) {
    const Walker& a = got.Walkers[w];
    const Walker& b = want.Walkers[w];
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Start, b.Start);
    EXPECT_EQ(a.From, b.From);
    ASSERT_EQ(a.Legs.size(), b.Legs.size());
    for (std::size_t k = 0; k < b.Legs.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(a.Legs[k].Rest, b.Legs[k].Rest);
      EXPECT_EQ(a.Legs[k].Speed, b.Legs[k].Speed);
      EXPECT_EQ(a.Legs[k].Towards, b.Legs[k].Towards);
      EXPECT_EQ(a.Legs[k].Minutes, b.Legs[k].Minutes);
    }
  }
}

// Where one walker is at one moment. The walker counts from 0, the minutes run from the start of
// the axis and not from that walker's departure, and the metres are measured from the near end. In
// deai.toml walker 1 is at 2400 at minute 0 and at 0 at minute 48, coming from the far end.
struct Place {
  int walker;
  double minutes;
  double metres;
};

// One arrival is listed for each walker, so the length of arrivals is also the expected number of
// walkers. Files with a single walker leave meetings empty, because a meeting asks for walkers 0
// and 1.
struct ShippedRow {
  const char* file;
  // Where both walkers stand together.
  std::vector<std::pair<double, double>> meetings;
  std::vector<Place> places;
  std::vector<double> arrivals;
};

// The meetings and arrivals worked by hand at the top of each file.
TEST(ProblemFile, ShippedProblemsMatchTheirWorkedAnswers) {
  // In deai.toml the walkers cover 2400 m in 34 2/7 and in 48 minutes, so at 70 and 50 a minute.
  // They close 120 m a minute and meet after 20 minutes, 20 * 70 = 1400 m from the near end. In
  // yasumi.toml they meet twice: walker 1 passes walker 0 standing at 1200 m, and is overtaken at
  // 1440 m. In hitori.toml 1000 m at 90 and 500 m at 60 take 100/9 + 75/9 = 175/9 minutes.
  const ShippedRow rows[] = {
      {"lake.toml", {{37.5, 2400}}, {{0, 30, 2400}, {0, 37, 2400}}, {50, 50}},
      {"oitsuku.toml", {{15, 900}}, {{1, 10, 0}, {1, 20, 1800}}, {30, 20}},
      {"oufuku.toml", {}, {{0, 15, 1200}, {0, 35, 1200}, {0, 45, 600}, {0, 55, 0}}, {55}},
      {"deai.toml", {{20, 1400}}, {{1, 0, 2400}, {1, 48, 0}}, {34 + 2.0 / 7, 48}},
      {"yasumi.toml", {{80.0 / 3, 1200}, {32, 1440}}, {{0, 25, 1200}, {0, 35, 1800}}, {35, 40}},
      {"hitori.toml", {}, {{0, 100.0 / 9, 1000}, {0, 15, 1000 + 60 * (15 - 100.0 / 9)}}, {175.0 / 9}},
  };
  for (const ShippedRow& row : rows) {
    SCOPED_TRACE(row.file);
    const ProblemRead read = ReadProblemFile(Shipped(row.file));
    ASSERT_TRUE(read.Read.has_value()) << read.Fault;
    const Schedule s(*read.Read);
    // A wrong count stops the row before a walker who is not there is asked for.
    ASSERT_EQ(s.Walkers(), static_cast<int>(row.arrivals.size()));
    for (const auto& [minutes, metres] : row.meetings) {
      // Times such as 80/3 have no exact binary value, so positions are compared with a small
      // tolerance.
      EXPECT_NEAR(s.Metres(0, minutes), metres, 1e-6) << minutes;
      EXPECT_NEAR(s.Metres(1, minutes), metres, 1e-6) << minutes;
      // Apart a little before: they come together there.
      EXPECT_GT(std::abs(s.Metres(0, minutes - 0.5) - s.Metres(1, minutes - 0.5)), 1) << minutes;
    }
    for (const Place& place : row.places)
      EXPECT_NEAR(s.Metres(place.walker, place.minutes), place.metres, 1e-6) << place.minutes;
    for (std::size_t w = 0; w < row.arrivals.size(); ++w)
      EXPECT_NEAR(s.ArrivalMinutes(static_cast<int>(w)), row.arrivals[w], 1e-9) << w;
  }
}

// A small valid problem; each bad row replaces one part of it.
struct Parts {
  std::string head = "title = \"t\"\n";
  // The full-width names of the two ends are quoted again in the fault about an unknown place.
  std::string road = "[road]\nnear = \"Ａ\"\nfar = \"Ｂ\"\nmetres = 1000\n";
  std::string time = "[time]\nminutes = 30\n";
  std::string walkers = "[[walker]]\nname = \"P\"\nlegs = [{ walk = 50, metres = 1000 }]\n";
  std::string Text() const { return head + road + time + walkers; }
};

struct BadRow {
  const char* what;
  Parts parts;
  // Compared with the beginning of the fault, so a row may stop early. Two rows end at the opening
  // bracket and leave the words after it open.
  const char* message;  // the whole line
};

// The pointer to member picks which part is replaced; the other three keep their valid defaults,
// so the planted fault is the one to be found.
Parts With(std::string Parts::*part, std::string text) {
  Parts p;
  p.*part = std::move(text);
  return p;
}

TEST(ProblemFile, EachFaultIsOneLineNamingFileLineAndColumn) {
  // The unchanged text has to be valid, or the rows would prove nothing about their own change.
  ASSERT_TRUE(ParseProblem(Parts().Text(), "t.toml").Read.has_value()) << ParseProblem(Parts().Text(), "t.toml").Fault;
  const std::string walker = "[[walker]]\nname = \"P\"\n";
  // Columns count from 1 and mostly point at the offending value. In "too deep" the first bracket
  // is at column 5, so column 261 is the 257th. With both minutes and metres given, column 45 is
  // the value of the second. Numbers are echoed as the file spells them: -5.50 keeps its zero, and
  // 9223372036854775807 would lose its last digits if it were printed from a double.
  const BadRow rows[] = {
      // Each kind of syntax fault in Japanese, with no English.
      {"unclosed string", With(&Parts::head, "title = \"t\n"), "t.toml:1:11: TOMLとして読めません（文字列が閉じていません（「\"」で閉じてください））"},
      {"string unclosed at the end", With(&Parts::walkers, "[[walker]]\nname = 'P"), "t.toml:9:10: TOMLとして読めません（文字列が閉じていません（「\"」で閉じてください））"},
      {"missing value", With(&Parts::head, "title =\n"), "t.toml:1:8: TOMLとして読めません（値がありません（「=」の後に数か文字列を書きます））"},
      {"key given twice", With(&Parts::head, "title = \"t\"\ntitle = \"u\"\n"), "t.toml:2:9: TOMLとして読めません（同じキーが二度書かれています: 「title」）"},
      {"table given twice", With(&Parts::time, "[time]\nminutes = 30\n[road]\n"), "t.toml:8:1: TOMLとして読めません（同じキーが二度書かれています: 「road」）"},
      {"control character", With(&Parts::head, "title = \"t\x01\"\n"), "t.toml:1:11: TOMLとして読めません（制御文字が入っています（改行やタブは \\n \\t のように書きます））"},
      {"too deep", With(&Parts::head, "title = \"t\"\nx = " + std::string(300, '[') + "\n"), "t.toml:2:261: TOMLとして読めません（入れ子が深すぎます）"},
      {"integer too large for the reading", With(&Parts::time, "[time]\nminutes = 99999999999999999999\n"), "t.toml:7:31: TOMLとして読めません（数が大きすぎます）"},
      {"other syntax", With(&Parts::head, "title = \"t\" 2\n"), "t.toml:1:13: TOMLとして読めません（書き方に誤りがあります）"},
      // toml++ asserts that a table's name follows its bracket; the reading
      // turns that into a fault of its own, never an abort or worse.
      {"table without a name", With(&Parts::walkers, "[[ = 1\n"), "t.toml: TOMLとして読めません（"},
      // Kana outside a string once reached a point toml++ 3.3 takes for
      // unreachable.
      {"name without quotes", With(&Parts::walkers, "[[walker]]\nname = はなこ\n"), "t.toml:9:8: TOMLとして読めません（"},
      {"unknown key", With(&Parts::head, "title = \"t\"\ncolour = 1\n"), "t.toml:2:1: 知らないキーです: 「colour」"},
      {"missing key", With(&Parts::head, ""), "t.toml:1:1: ファイルに「title」がありません"},
      {"missing in a table", With(&Parts::time, "[time]\nstep = 5\n"), "t.toml:6:1: [time]に「minutes」がありません"},
      {"wrong type", With(&Parts::road, "[road]\nnear = \"Ａ\"\nfar = \"Ｂ\"\nmetres = true\n"),
       "t.toml:5:10: 「metres」は数で書いてください"},
      {"name not a string", With(&Parts::walkers, "[[walker]]\nname = 3\nlegs = [{ rest = 1 }]\n"),
       "t.toml:9:8: 「name」は文字列（\"…\"）で書いてください"},
      {"bad fraction", With(&Parts::time, "[time]\nminutes = \"30/0\"\n"),
       "t.toml:7:11: 「minutes」の分数が読めません: \"30/0\"（\"50/3\" のように書きます）"},
      {"zero length", With(&Parts::road, "[road]\nnear = \"Ａ\"\nfar = \"Ｂ\"\nmetres = 0\n"),
       "t.toml:5:10: 道のりは正の数でなければなりません（0）"},
      {"a road longer than its numbers hold", With(&Parts::road, "[road]\nnear = \"Ａ\"\nfar = \"Ｂ\"\nmetres = 250000\n"),
       "t.toml:5:10: 道のりは100000 mまでです（250000 m）"},
      {"a title longer than its room", With(&Parts::head, "title = \"一二三四五六七八九十百千\"\n"),
       "t.toml:1:9: 題名は11文字までです（12文字）"},
      {"a name longer than its room", With(&Parts::walkers, "[[walker]]\nname = \"山田太郎\"\nlegs = [{ rest = 1 }]\n"),
       "t.toml:9:8: 名前は3文字までです（「山田太郎」は4文字）"},
      {"a number below 1 keeps its zero", With(&Parts::walkers, walker + "legs = [{ rest = -0.4 }]\n"),
       "t.toml:10:18: 休む時間は正の数でなければなりません（-0.4）"},
      {"negative speed", With(&Parts::walkers, walker + "legs = [{ walk = -50, metres = 1000 }]\n"),
       "t.toml:10:18: 速さは正の数でなければなりません（-50）"},
      {"negative decimal echoed as written", With(&Parts::walkers, walker + "legs = [{ walk = -5.50, metres = 1000 }]\n"),
       "t.toml:10:18: 速さは正の数でなければなりません（-5.50）"},
      {"endless speed", With(&Parts::walkers, walker + "legs = [{ walk = inf, metres = 1000 }]\n"),
       "t.toml:10:18: 「walk」が有限の数ではありません"},
      {"not a number of minutes", With(&Parts::walkers, walker + "legs = [{ rest = nan }]\n"),
       "t.toml:10:18: 「rest」が有限の数ではありません"},
      {"leaves the road", With(&Parts::walkers, walker + "legs = [{ walk = 50, minutes = 25 }]\n"),
       "t.toml:10:9: この区間で道の外に出てしまいます（1250 m、道は0 mから1000 mまで）"},
      {"never arrives", With(&Parts::walkers, walker + "legs = [{ walk = 50, minutes = 10 }]\n"),
       "t.toml:10:9: Pは道の端に着きません（最後の区間は500 mの地点で終わります）"},
      {"name of blanks", With(&Parts::walkers, "[[walker]]\nname = \" \u3000 \"\nlegs = [{ rest = 1 }]\n"),
       "t.toml:9:8: 「name」が空白だけです"},
      {"title of blanks", With(&Parts::head, "title = \"  \"\n"), "t.toml:1:9: 「title」が空白だけです"},
      {"road below a metre", With(&Parts::road, "[road]\nnear = \"Ａ\"\nfar = \"Ｂ\"\nmetres = 1e-300\n"),
       "t.toml:5:10: 道のりは1 m以上にしてください（1e-300 m）"},
      {"distance step below a metre", With(&Parts::road, "[road]\nnear = \"Ａ\"\nfar = \"Ｂ\"\nmetres = 2\nstep = \"1/2\"\n"),
       "t.toml:6:8: 距離の目盛りは1 m以上にしてください（1/2 m）"},
      {"time step below a minute", With(&Parts::time, "[time]\nminutes = 2\nstep = 0.5\n"),
       "t.toml:8:8: 時間の目盛りは1分以上にしてください（0.5分）"},
      {"huge integer echoed as written", With(&Parts::road, "[road]\nnear = \"Ａ\"\nfar = \"Ｂ\"\nmetres = 9223372036854775807\n"),
       "t.toml:5:10: 道のりは100000 mまでです（9223372036854775807 m）"},
      {"three walkers",
       With(&Parts::walkers, walker + "legs = [{ rest = 1 }]\n" + walker + "legs = [{ rest = 1 }]\n" + walker +
                                 "legs = [{ rest = 1 }]\n"),
       "t.toml:14:1: 歩く人は2人までです"},
      {"beyond the axis", With(&Parts::walkers, walker + "start = 15\nlegs = [{ walk = 50, metres = 1000 }]\n"),
       "t.toml:11:8: Pの到着（35分）が時間の軸（30分）を超えています"},
      {"more steps than a lesson", With(&Parts::time, "[time]\nminutes = 600\n"),
       "t.toml:7:11: 時間の軸は300分までです（600分では一度の授業に収まりません）"},
      {"more numbers than an axis holds", With(&Parts::time, "[time]\nminutes = 30\nstep = 1\n"),
       "t.toml:8:8: 時間の目盛りの数字が30個になります（2個から8個まで）"},
      {"unknown place", With(&Parts::walkers, walker + "from = \"Ｃ\"\nlegs = [{ rest = 1 }]\n"),
       "t.toml:10:8: 「from」は道の端の名前です: 「Ａ」か「Ｂ」（「Ｃ」ではありません）"},
      {"a place with a line break", With(&Parts::walkers, walker + "from = \"Ｃ\\nＤ\"\nlegs = [{ rest = 1 }]\n"),
       "t.toml:10:8: 「from」は道の端の名前です: 「Ａ」か「Ｂ」（「Ｃ\\nＤ」ではありません）"},
      {"minutes and metres", With(&Parts::walkers, walker + "legs = [{ walk = 50, minutes = 20, metres = 1000 }]\n"),
       "t.toml:10:45: 「minutes」と「metres」はどちらか一つだけ書きます"},
      {"too many legs", With(&Parts::walkers, walker + "legs = [" + [] {
                               // Nine legs, one over the limit, built by a lambda that is called
                               // on the spot. After the 8 characters of "legs = [" come eight legs
                               // of 13 characters, so the ninth starts at column 8 + 8 * 13 + 1 =
                               // 113, where the fault points.
                               std::string legs;
                               // The comma after the last leg is allowed in a TOML array, so it
                               // adds no syntax fault of its own.
                               for (int k = 0; k < 9; ++k) legs += "{ rest = 1 },";
                               return legs;
                             }() + "]\n"),
       "t.toml:10:113: 一人の区間は8つまでです"},
  };
  for (const BadRow& row : rows) {
    SCOPED_TRACE(row.what);
    const ProblemRead read = ParseProblem(row.parts.Text(), "t.toml");
    EXPECT_FALSE(read.Read.has_value());
    // substr cuts the fault to the length of the expected text. A shorter fault simply stays whole
    // and fails the comparison.
    EXPECT_EQ(read.Fault.substr(0, std::string(row.message).size()), row.message);
    // The whole fault is searched, including any tail the prefix leaves out. The place name with a
    // line break is the hard case: the fault has to show it as \n in two characters.
    EXPECT_EQ(read.Fault.find('\n'), std::string::npos);
  }
}

// Megabytes, or thousands of legs within the limit, are refused at once.
TEST(ProblemFile, HugeFilesAreRefusedQuickly) {
  // Eight megabytes of one TOML comment contain no syntax fault, so the refusal has to come from
  // the size.
  const std::string huge(8 * 1024 * 1024, '#');
  std::string legs = "title = \"t\"\n[road]\nnear = \"Ａ\"\nfar = \"Ｂ\"\nmetres = 1000\n[time]\nminutes = 30\n"
                     "[[walker]]\nname = \"P\"\nlegs = [";
  while (legs.size() < MaxProblemBytes - 100) legs += "{ rest = 1 },";
  legs += "]\n";
  const struct {
    // Pointers keep the large texts from being copied into the rows; both strings live until the
    // test ends.
    const std::string* text;
    const char* message;
  } rows[] = {{&huge, "big.toml: ファイルが大きすぎます"}, {&legs, "big.toml:10:113: 一人の区間は8つまでです"}};
  for (const auto& row : rows) {
    const ProblemRead read = ParseProblem(*row.text, "big.toml");
    EXPECT_FALSE(read.Read.has_value());
    EXPECT_EQ(read.Fault.substr(0, std::string(row.message).size()), row.message);
  }
}

TEST(ProblemFile, FilesThatCannotBeReadSaySo) {
  const struct {
    std::string path;
    const char* message;
  } rows[] = {{"/nonexistent/p.toml", "/nonexistent/p.toml: ファイルを開けません"},
              {WALKGRAPH_PROBLEMS, WALKGRAPH_PROBLEMS ": ファイルではありません"}};
  // Here the whole fault is compared. It begins with the path as given and has no line or column,
  // since nothing was parsed. A directory gets a message of its own, apart from a path that cannot
  // be opened.
  for (const auto& row : rows) EXPECT_EQ(ReadProblemFile(row.path).Fault, row.message);
}

}  // namespace
}  // namespace wg::model
