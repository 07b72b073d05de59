// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/problemfile.h"

#include "model/readfault.h"
#include "model/tomlplusplus.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <locale>
#include <sstream>
#include <utility>

#include "model/timeline.h"

namespace wg::model {
namespace {

using reading::Fail;
using reading::Fault;
using reading::Quoted;

std::string Shown(double value) { return PlainNumber(value); }

// Characters, not bytes: each stands in the window as one.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are passed over, so "Ａ湖", six bytes long,
  // counts as two.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// A title or a name longer than its room holds at the least the fitting
// goes to would be drawn unreadable: refused, with how long it may be.
// A name is short enough to quote; a title may be any length.
void CheckLength(const toml::node& node, const std::string& text, int most, std::string_view what, bool quoted) {
  const std::size_t count = Characters(text);
  if (count > static_cast<std::size_t>(most))
    Fail(node.source().begin, std::string(what) + "は" + std::to_string(most) + "文字までです（" +
                                  (quoted ? Quoted(text) + "は" : std::string()) + std::to_string(count) + "文字）");
}

// The keys a table may hold; any other is a fault at that key.
void OnlyKeys(const toml::table& table, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, node] : table) {
    bool known = false;
    for (std::string_view k : keys) known = known || key.str() == k;
    if (!known) Fail(key.source().begin, "知らないキーです: " + Quoted(key.str()));
  }
}

// The reference stays valid as long as the table does. A missing key is reported at the table that
// should hold it, named in the message by where.
const toml::node& Need(const toml::table& table, std::string_view key, std::string_view where) {
  const toml::node* node = table.get(key);
  if (node == nullptr) Fail(table.source().begin, std::string(where) + "に" + Quoted(key) + "がありません");
  return *node;
}

// An inline table, road = { … }, is a table as well and passes.
const toml::table& TableAt(const toml::node& node, std::string_view key) {
  const toml::table* table = node.as_table();
  if (table == nullptr) Fail(node.source().begin, Quoted(key) + "は表（[" + std::string(key) + "]）で書いてください");
  return *table;
}

// Blanks alone, ASCII or the full-width one a Japanese keyboard types, show
// as an empty button or tag.
bool OnlyBlanks(std::string_view text) {
  while (!text.empty()) {
    if (text.front() == ' ' || text.front() == '\t') {
      text.remove_prefix(1);
    } else if (text.starts_with("\u3000")) {
      // The full-width blank is several bytes long and has to go as a whole, or the rest of it
      // would count as a visible character.
      text.remove_prefix(std::string_view("\u3000").size());
    } else {
      return false;
    }
  }
  return true;
}

std::string Text(const toml::node& node, std::string_view key) {
  const auto* text = node.as_string();
  if (text == nullptr) Fail(node.source().begin, Quoted(key) + "は文字列（\"…\"）で書いてください");
  // Asked before OnlyBlanks, which is true of an empty text too, so that each case has its own
  // message. The text is returned as written, blanks around it included.
  if (text->get().empty()) Fail(node.source().begin, Quoted(key) + "が空です");
  if (OnlyBlanks(text->get())) Fail(node.source().begin, Quoted(key) + "が空白だけです");
  return text->get();
}

// A number: an integer, a decimal, or a fraction written as a string, "50/3".
double Number(const toml::node& node, std::string_view key) {
  double value = 0;
  if (const auto* i = node.as_integer()) {
    value = static_cast<double>(i->get());
  } else if (const auto* f = node.as_floating_point()) {
    value = f->get();
  } else if (const auto* s = node.as_string()) {
    const std::string& text = s->get();
    const std::size_t slash = text.find('/');
    double top = 0;
    double bottom = 0;
    // Plain decimals only: digits with at most one point, no sign or
    // exponent, read in the classic locale.
    const auto read = [](std::string_view part, double& into) {
      while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
      while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
      // The stream alone would take "-3" or "1e5", and would read "5x" as 5 and leave the rest
      // unnoticed, so the characters are checked before it sees them.
      if (part.empty() || part.find_first_not_of("0123456789.") != std::string_view::npos ||
          part.find('.') != part.rfind('.') || part == ".")
        return false;
      std::istringstream in{std::string(part)};
      // Without this, a global locale with a decimal comma would stop at the point.
      in.imbue(std::locale::classic());
      in >> into;
      // A row of digits too long for a double fails here.
      return !in.fail();
    };
    // The missing slash must be tested first, for npos + 1 wraps round to 0. "50" as a string is
    // refused for want of a slash, and "1/2/3" because its second part still holds one.
    if (slash == std::string::npos || !read(std::string_view(text).substr(0, slash), top) ||
        !read(std::string_view(text).substr(slash + 1), bottom) || bottom == 0) {
      Fail(node.source().begin, Quoted(key) + "の分数が読めません: \"" + text + "\"（\"50/3\" のように書きます）");
    }
    value = top / bottom;
  } else {
    Fail(node.source().begin, Quoted(key) + "は数で書いてください");
  }
  // TOML's own inf and nan arrive as floating values, and a fraction can overflow. With both
  // stopped here, the range checks of the callers need not think of nan.
  if (!std::isfinite(value)) Fail(node.source().begin, Quoted(key) + "が有限の数ではありません");
  return value;
}

// Where a line and column fall in the text; columns count characters, as
// toml++ does, a multi-byte one as one.
std::size_t Offset(std::string_view text, const toml::source_position& at) {
  std::size_t offset = 0;
  for (std::size_t line = 1; line < at.line && offset < text.size(); ++line) {
    const std::size_t end = text.find('\n', offset);
    offset = end == std::string_view::npos ? text.size() : end + 1;
  }
  for (std::size_t column = 1; column < at.column && offset < text.size(); ++column) {
    // Steps over the first byte, then over the continuation bytes that belong to the same
    // character.
    ++offset;
    while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) ++offset;
  }
  return offset;
}

// The text being read, so that a message can echo a value as the file wrote
// it; set for the one reading on this thread.
thread_local std::string_view Reading;

// A value as the file wrote it: a double would show 9223372036854775807 as
// 9223372036854780000 and 1e-300 as three hundred zeros.
std::string Echo(const toml::node& node, double value) {
  // A fraction is shown as typed, "50/3", not as its quotient.
  if (const auto* s = node.as_string()) return s->get();
  const toml::source_region& at = node.source();
  // The end column is one past the value, so the two offsets enclose just its characters. A value
  // without such a region on one line falls back to the computed number.
  if (at.begin.line == at.end.line && at.end.column > at.begin.column) {
    const std::size_t from = Offset(Reading, at.begin);
    const std::size_t to = Offset(Reading, at.end);
    if (to <= Reading.size()) return std::string(Reading.substr(from, to - from));
  }
  return Shown(value);
}

// Number has refused nan already, so one comparison is enough. The key goes into messages about
// the value's type, what into the one about its sign.
double Positive(const toml::node& node, std::string_view key, std::string_view what) {
  const double value = Number(node, key);
  if (value <= 0) Fail(node.source().begin, std::string(what) + "は正の数でなければなりません（" + Echo(node, value) + "）");
  return value;
}

// Good for one reading: it fills its problem part by part and never clears it, so a second Read
// would add to the first one's walkers. Each check may rely on the parts read before it.
class Reader {
 public:
  Problem Read(const toml::table& root) {
    OnlyKeys(root, {"title", "road", "time", "walker"});
    problem.Title = Text(Need(root, "title", "ファイル"), "title");
    CheckLength(*root.get("title"), problem.Title, MaxTitleCharacters, "題名", false);
    // Road and time come before the walkers, whose places, distances and arrivals are checked
    // against them.
    ReadRoad(TableAt(Need(root, "road", "ファイル"), "road"));
    ReadTime(TableAt(Need(root, "time", "ファイル"), "time"));
    const toml::node& walkers = Need(root, "walker", "ファイル");
    const toml::array* list = walkers.as_array();
    // Every element is known to be a table after this, which the dereference in the loop below
    // depends on.
    if (list == nullptr || !list->is_array_of_tables())
      Fail(walkers.source().begin, Quoted("walker") + "は [[walker]] の表で書いてください");
    if (list->empty()) Fail(walkers.source().begin, "歩く人がいません");
    for (const toml::node& walker : *list) {
      // Asked before the walker is read, so the fault stands at the first one too many, whatever
      // mistakes he holds himself.
      if (problem.Walkers.size() == MaxWalkers)
        Fail(walker.source().begin, "歩く人は" + std::to_string(MaxWalkers) + "人までです");
      ReadWalker(*walker.as_table());
    }
    return problem;
  }

 private:
  void ReadRoad(const toml::table& road) {
    OnlyKeys(road, {"near", "far", "metres", "step"});
    problem.Places[0] = Text(Need(road, "near", "[road]"), "near");
    problem.Places[1] = Text(Need(road, "far", "[road]"), "far");
    // Place tells the ends apart by name alone; with equal names no walker could be sent to the
    // far one.
    if (problem.Places[0] == problem.Places[1])
      Fail(road.get("far")->source().begin, "道の両端が同じ名前です: " + Quoted(problem.Places[1]));
    const toml::node& metres = Need(road, "metres", "[road]");
    problem.Length = Positive(metres, "metres", "道のり");
    if (problem.Length > MaxRoadMetres)
      Fail(metres.source().begin, "道のりは" + Shown(MaxRoadMetres) + " mまでです（" + Echo(metres, problem.Length) + " m）");
    AtLeast(metres, problem.Length, MinRoadMetres, "道のり", " m");
    // Left out, the step stays 0 and the program chooses one.
    if (const toml::node* step = road.get("step")) {
      problem.DistanceStep = Positive(*step, "step", "距離の目盛り");
      AtLeast(*step, problem.DistanceStep, MinRoadMetres, "距離の目盛り", " m");
      CheckNumbers(*step, problem.Length, problem.DistanceStep, "距離");
    }
  }

  void ReadTime(const toml::table& time) {
    OnlyKeys(time, {"minutes", "stop_every", "step"});
    const toml::node& minutes = Need(time, "minutes", "[time]");
    problem.AxisMinutes = Positive(minutes, "minutes", "時間の軸の長さ");
    if (problem.AxisMinutes > MaxAxisMinutes)
      Fail(minutes.source().begin, "時間の軸は" + Shown(MaxAxisMinutes) + "分までです（" +
                                       Echo(minutes, problem.AxisMinutes) + "分では一度の授業に収まりません）");
    // The axis must be a whole number of tenths: 12.5 gives 125 and passes, 12.25 gives 122.5 and
    // is refused. The small allowance is for decimals that do not multiply out exactly in binary.
    if (std::abs(problem.AxisMinutes * 10 - std::round(problem.AxisMinutes * 10)) > 1e-9 ||
        problem.AxisMinutes < 1)
      Fail(minutes.source().begin, "時間の軸の長さは1分以上、0.1分きざみで書いてください（" +
                                       Echo(minutes, problem.AxisMinutes) + "）");
    // The interval when the file names none.
    problem.StopMinutes = 5;
    if (const toml::node* every = time.get("stop_every")) {
      problem.StopMinutes = Positive(*every, "stop_every", "手動で止まる間隔");
      if (problem.StopMinutes < 0.1)
        Fail(every->source().begin, "手動で止まる間隔は0.1分以上にしてください（" + Echo(*every, problem.StopMinutes) + "）");
    }
    if (const toml::node* step = time.get("step")) {
      problem.TimeStep = Positive(*step, "step", "時間の目盛り");
      AtLeast(*step, problem.TimeStep, MinStepMinutes, "時間の目盛り", "分");
      CheckNumbers(*step, problem.AxisMinutes, problem.TimeStep, "時間");
    }
  }

  // Below these a graph's numbers are rows of zeros.
  static void AtLeast(const toml::node& at, double value, double least, std::string_view what,
                      std::string_view unit) {
    if (value < least)
      Fail(at.source().begin, std::string(what) + "は" + Shown(least) + std::string(unit) + "以上にしてください（" +
                                  Echo(at, value) + std::string(unit) + "）");
  }

  static void CheckNumbers(const toml::node& at, double length, double step, std::string_view axis) {
    // Counts the multiples of the step above 0: on 3200 m a step of 400 gives 8 and passes, one of
    // 300 gives 10 and is refused. The added 1e-9 saves a multiple whose quotient comes out a hair
    // under the whole number.
    const double count = std::floor(length / step + 1e-9);
    if (count < MinNumbers || count > MaxNumbers)
      Fail(at.source().begin, std::string(axis) + "の目盛りの数字が" + Shown(count) + "個になります（" +
                                  std::to_string(MinNumbers) + "個から" + std::to_string(MaxNumbers) + "個まで）");
  }

  // Needs ReadRoad to have filled both places. The match is exact, blanks and letter widths
  // included.
  End Place(const toml::node& node, std::string_view key) {
    const std::string name = Text(node, key);
    if (name == problem.Places[0]) return End::Near;
    if (name == problem.Places[1]) return End::Far;
    Fail(node.source().begin, Quoted(key) + "は道の端の名前です: " + Quoted(problem.Places[0]) + "か" +
                                  Quoted(problem.Places[1]) + "（" + Quoted(name) + "ではありません）");
  }

  // The walker is built apart and joins the problem only after his whole journey has passed.
  void ReadWalker(const toml::table& table) {
    OnlyKeys(table, {"name", "from", "start", "legs"});
    Walker walker;
    walker.Name = Text(Need(table, "name", "[[walker]]"), "name");
    CheckLength(*table.get("name"), walker.Name, MaxNameCharacters, "名前", true);
    // Without "from" he starts at the near end, without "start" at 0 minutes.
    if (const toml::node* from = table.get("from")) walker.From = Place(*from, "from");
    if (const toml::node* start = table.get("start")) {
      walker.Start = Number(*start, "start");
      if (walker.Start < 0) Fail(start->source().begin, "出発の時刻は0分以降です（" + Echo(*start, walker.Start) + "）");
    }
    const toml::node& legsNode = Need(table, "legs", "[[walker]]");
    const toml::array* legs = legsNode.as_array();
    if (legs == nullptr) Fail(legsNode.source().begin, Quoted("legs") + "は区間の配列（[ {...}, ... ]）で書いてください");
    if (legs->empty()) Fail(legsNode.source().begin, Quoted("legs") + "に区間が一つもありません");
    const double length = problem.Length;
    // Position and clock are followed leg by leg. The lake problem's P covers 80 × 30 = 2400 m,
    // rests 7.5 minutes on the spot, then adds 64 × 12.5 = 800 m: 3200 m at 50 minutes.
    double metres = walker.From == End::Near ? 0 : length;
    double minutes = walker.Start;
    End way = walker.From == End::Near ? End::Far : End::Near;
    for (const toml::node& node : *legs) {
      if (walker.Legs.size() == MaxLegs)
        Fail(node.source().begin, "一人の区間は" + std::to_string(MaxLegs) + "つまでです");
      const toml::table* leg = node.as_table();
      if (leg == nullptr) Fail(node.source().begin, "区間は { walk = …, minutes = … } のような表で書いてください");
      // ReadLeg changes way, so the legs must be read in the order they are walked.
      walker.Legs.push_back(ReadLeg(*leg, way));
      const Leg& last = walker.Legs.back();
      // Metres count from the near end, so a walk towards it is negative.
      const double velocity = last.Rest ? 0 : last.Towards == End::Far ? last.Speed : -last.Speed;
      metres += velocity * last.Minutes;
      minutes += last.Minutes;
      // Speed and way are constant within a leg, so looking at its end point is enough to know he
      // never left the road. The allowance is a millionth of the length, 3.2 mm on 3200 m, since
      // minutes such as 100/9 do not multiply back exactly.
      if (metres < -1e-6 * length || metres > length * (1 + 1e-6))
        Fail(node.source().begin, "この区間で道の外に出てしまいます（" + Shown(std::round(metres * 1000) / 1000) +
                                      " m、道は0 mから" + Shown(length) + " mまで）");
    }
    // Either end will do, the one he set out from included, so a walk there and back is accepted.
    const bool atEnd = std::abs(metres) <= 1e-6 * length || std::abs(metres - length) <= 1e-6 * length;
    if (!atEnd)
      Fail(legs->back().source().begin, walker.Name + "は道の端に着きません（最後の区間は" +
                                            Shown(std::round(metres * 1000) / 1000) + " mの地点で終わります）");
    // The clock began at his start, so a late start counts against the axis too. The fault is put
    // at the whole list, as no single leg is to blame.
    if (minutes > problem.AxisMinutes + 1e-9)
      Fail(legsNode.source().begin, walker.Name + "の到着（" + Shown(std::round(minutes * 1000) / 1000) +
                                        "分）が時間の軸（" + Shown(problem.AxisMinutes) + "分）を超えています");
    problem.Walkers.push_back(std::move(walker));
  }

  // Without "to" a walker keeps the way he was going; his first walk goes
  // away from the end he started at.
  Leg ReadLeg(const toml::table& table, End& way) {
    Leg leg;
    // The presence of "rest" settles the kind of leg, and a "walk" beside it is then an unknown
    // key. Returning here leaves way as it was, so the next walk goes on as before the rest.
    if (const toml::node* rest = table.get("rest")) {
      OnlyKeys(table, {"rest"});
      leg.Rest = true;
      leg.Minutes = Positive(*rest, "rest", "休む時間");
      return leg;
    }
    OnlyKeys(table, {"walk", "minutes", "metres", "to"});
    leg.Speed = Positive(Need(table, "walk", "区間"), "walk", "速さ");
    leg.Towards = way;
    if (const toml::node* to = table.get("to")) leg.Towards = Place(*to, "to");
    // Kept for the next leg: after one with "to", later walks go the same way until another "to".
    way = leg.Towards;
    const toml::node* minutes = table.get("minutes");
    const toml::node* distance = table.get("metres");
    if (minutes != nullptr && distance != nullptr)
      Fail(distance->source().begin, Quoted("minutes") + "と" + Quoted("metres") + "はどちらか一つだけ書きます");
    if (minutes == nullptr && distance == nullptr)
      Fail(table.source().begin, "区間に" + Quoted("minutes") + "か" + Quoted("metres") + "がありません");
    // 1000 m at 90 a minute become 11.11… minutes. LegOf in the draft repeats this very division
    // to see whether metres give the same value back, so the two must stay alike.
    leg.Minutes = minutes != nullptr ? Positive(*minutes, "minutes", "歩く時間")
                                     : Positive(*distance, "metres", "歩く道のり") / leg.Speed;
    // Two positive numbers can still have a quotient that overflows or sinks to 0: 1000 m at
    // 1e-306 a minute is infinite.
    if (!std::isfinite(leg.Minutes) || leg.Minutes <= 0)
      Fail(table.source().begin, "この区間の時間が正の有限の数になりません");
    return leg;
  }

  Problem problem;
};

// A message is one line, whatever the file's own texts in it hold.
std::string OneLine(std::string text) {
  std::string line;
  for (char c : text) {
    // Line breaks become a visible backslash and letter, so a quoted text still shows where it
    // broke; other control characters turn into blanks. The cast below keeps UTF-8 bytes from
    // counting as negative and so as controls.
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      line += ' ';
    } else {
      line += c;
    }
  }
  return line;
}

// A line or column of 0 means the place is not known and is left out: "name:3:7" with both, the
// bare name with neither.
std::string Where(const std::string& name, const toml::source_position& at) {
  std::string where = name;
  if (at.line > 0) where += ":" + std::to_string(at.line);
  if (at.column > 0) where += ":" + std::to_string(at.column);
  return where;
}

// The character at a fault's place, or nothing past the text's end.
char CharacterAt(std::string_view text, const toml::source_position& at) {
  // For a character of several bytes this is the first byte, enough for the comparisons with line
  // breaks and '\0' in SyntaxReason.
  const std::size_t offset = Offset(text, at);
  return offset < text.size() ? text[offset] : '\0';
}

// What toml++ says of a syntax fault, said in Japanese: a teacher reads it
// beside a field as well as in a message box.
std::string SyntaxReason(std::string_view description, std::string_view text, const toml::source_position& at) {
  // Picks the message by pieces of the parser's English description. The first match wins, so
  // narrow cases stand before broad ones, and wording that matches none gets the general sentence
  // at the end.
  const auto has = [description](std::string_view part) { return description.find(part) != std::string_view::npos; };
  const bool inString = has("parsing string") || has("parsing literal string") ||
                        has("parsing multi-line string") || has("parsing multi-line literal string");
  const char here = CharacterAt(text, at);
  if (has("nested value depth")) return "入れ子が深すぎます";
  if (has("cannot redefine existing")) {
    // Taken from the first quote mark to the last, so that a key with an apostrophe in it stays
    // whole. Without a pair of marks the message goes without the key.
    const std::size_t open = description.find('\'');
    const std::size_t close = description.rfind('\'');
    if (open != std::string_view::npos && close > open)
      return "同じキーが二度書かれています: " + Quoted(description.substr(open + 1, close - open - 1));
    return "同じキーが二度書かれています";
  }
  // Has to come before the test for control characters: a line break inside a string is one of
  // those, but what the teacher needs to hear is that the string was not closed.
  if (inString && (has("end-of-file") || here == '\n' || here == '\r' || here == '\0'))
    return "文字列が閉じていません（「\"」で閉じてください）";
  if (has("control character")) return "制御文字が入っています（改行やタブは \\n \\t のように書きます）";
  // Before the plain end-of-file test further down, which would otherwise answer for an open array
  // with less help.
  if (has("parsing array") && has("end-of-file")) return "配列が閉じていません（「]」で閉じてください）";
  if (has("parsing inline table")) return "表 { … } の書き方が違います（「}」で閉じてください）";
  if (has("expected value")) return "値がありません（「=」の後に数か文字列を書きます）";
  if (has("expected '='")) return "キーの後に「=」がありません";
  if (has("not representable") || has("exceeds length limit")) return "数が大きすぎます";
  if (has("leading zero")) return "数の頭に0は書けません";
  if (has("unknown escape")) return "知らない「\\」の書き方です";
  if (has("end-of-file")) return "ファイルが途中で終わっています";
  return "書き方に誤りがあります";
}

// Gives the fault twice: as one line with name and place for a message box, and in parts for a
// form that marks the field itself.
ProblemRead Refused(const std::string& name, const toml::source_position& at, std::string message) {
  ProblemRead read{std::nullopt, Where(name, at) + ": " + message};
  read.Line = static_cast<int>(at.line);
  read.Column = static_cast<int>(at.column);
  // The move comes last because Fault was built from the same message above.
  read.Message = std::move(message);
  return read;
}

ProblemRead ParseChecked(std::string_view text, const std::string& name) {
  // Tested before parsing; a text of exactly the limit is still read. The empty position leaves
  // line and column at 0.
  if (text.size() > MaxProblemBytes)
    return Refused(name, {}, "ファイルが大きすぎます（" + std::to_string(text.size()) + "バイト、問題のファイルは" +
                                 std::to_string(MaxProblemBytes) + "バイトまで）");
  // Set before anything can fail, as Echo cuts values out of this text at the places the parser
  // gives. It is only a view, so the caller's text must last through the call.
  Reading = text;
  try {
    const toml::table root = toml::parse(text, name);
    // A new Reader for each text, and root is a named local so that the nodes outlast the reading.
    return {Reader().Read(root), {}};
  } catch (const toml::parse_error& error) {
    // A syntax fault has the parser's place, a fault of content the place given to Fail, and the
    // last kind none at all.
    return Refused(name, error.source().begin,
                   "TOMLとして読めません（" + SyntaxReason(error.description(), text, error.source().begin) + "）");
  } catch (const Fault& fault) {
    return Refused(name, fault.At, fault.Message);
  } catch (const TomlAssertion&) {
    return Refused(name, {}, "TOMLとして読めません（書き方の誤りで、場所は分かりません）");
  }
}

}  // namespace

// The one place where messages are made single lines, so that all the ways out of ParseChecked are
// covered, the file's name included. After a good reading both texts are empty and stay so.
ProblemRead ParseProblem(std::string_view text, const std::string& name) {
  ProblemRead read = ParseChecked(text, name);
  read.Fault = OneLine(std::move(read.Fault));
  read.Message = OneLine(std::move(read.Message));
  return read;
}

// The head may be only the beginning of a file of the given size. The size is asked first, since a
// text cut short would be reported as a syntax fault it does not have.
ProblemRead ReadProblemBytes(std::string_view head, std::uintmax_t size, const std::string& name) {
  if (size > MaxProblemBytes)
    return {std::nullopt, OneLine(name + ": ファイルが大きすぎます（問題のファイルは" +
                                  std::to_string(MaxProblemBytes) + "バイトまで）")};
  return ParseProblem(head, name);
}

ProblemRead ReadProblemFile(const std::string& path) {
  std::error_code error;
  // A directory is caught here, as opening one can succeed on some systems. A path that does not
  // exist goes on and is refused as one that cannot be opened.
  if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
    return {std::nullopt, path + ": ファイルではありません"};
  std::ifstream file(path, std::ios::binary);
  if (!file) return {std::nullopt, path + ": ファイルを開けません"};
  // Read one byte past the limit, so that a larger file is known without
  // reading all of it.
  std::string text(MaxProblemBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Cuts the buffer to what was read; the zeros left behind it would otherwise be parsed as part
  // of the file.
  text.resize(static_cast<std::size_t>(file.gcount()));
  // Reaching the end before the buffer is full sets the fail bit as well, so testing the stream
  // itself would refuse every file of normal size.
  if (file.bad()) return {std::nullopt, path + ": ファイルを読めません"};
  // The size handed on is at most the limit plus one, enough to be refused but not the file's real
  // size, and the message there names only the limit.
  return ReadProblemBytes(text, text.size(), path);
}

}  // namespace wg::model
