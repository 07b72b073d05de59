// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "model/draftcheck.h"
#include "model/numberfield.h"
#include "model/problemdraft.h"
#include "model/problemfile.h"

namespace wg::model {
namespace {

// A draft holds a problem as the text of its fields, and these tests check its way to a checked
// problem, to a saved file and back. Most start from TemplateDraft, edit it and pass it to
// CheckDraft, which yields either a sound problem or a fault with the field it belongs to. DraftOf
// turns a problem back into fields, and SavedDraft writes fields as text that ParseProblem can
// read. The tests share no state, since each builds its own drafts.
TEST(ProblemDraft, FieldsReadNumbersAsTheFileDoesFullWidthToo) {
  const struct {
    const char* field;
    // nullopt means that a blank field writes no value at all. Fractions and unreadable text
    // become quoted strings, so that the file's reader judges them: "abc" in the metres field
    // comes back as a fault about a fraction, quoting "abc".
    std::optional<std::string> toml;
  } rows[] = {
      {"80", "80"},         {"８０", "80"},         {"７．５", "7.5"},  {"50/3", "\"50/3\""}, {"５０／３", "\"50/3\""},
      {" 60　", "60"},      {"080", "80"},          {".5", "0.5"},      {"5.", "5"},          {"－５", "-5"},
      {"", std::nullopt},   {"　", std::nullopt},   {"abc", "\"abc\""}, {"1e3", "\"1e3\""},   {"a\"b", "\"a\\\"b\""},
  };
  for (const auto& row : rows) EXPECT_EQ(NumberToml(row.field), row.toml) << row.field;

  // Through the reader: the speed and the stop interval as typed.
  ProblemDraft draft = TemplateDraft();
  // Full-width digits must survive the whole check, not just NumberToml. 5/2 is exactly 2.5 in
  // binary, so the comparison below needs no tolerance.
  draft.Walkers[0].Legs[0].Speed = "５０";
  draft.StopEvery = "５／２";
  const DraftCheck check = CheckDraft(draft);
  // Sound is dereferenced below, so the test must stop here when it is empty.
  ASSERT_TRUE(check.Sound) << check.Fault;
  EXPECT_EQ(check.Sound->Walkers[0].Legs[0].Speed, 50);
  EXPECT_EQ(check.Sound->StopMinutes, 2.5);
}

// A number's field gives back that very number, in the shortest plain form.
TEST(ProblemDraft, ANumbersFieldReadsBackToTheSameNumber) {
  // A fraction is expected where the decimals would not end, as with 50/3, and decimals where they
  // do, as with 0.125. Exponents are not used even for 1e-9, because NumberToml treats "1e3" as
  // text and not as a number.
  const struct {
    double value;
    const char* field;
  } rows[] = {{80, "80"},          {7.5, "7.5"},         {50.0 / 3, "50/3"},         {100.0 / 9, "100/9"},
              {0.125, "0.125"},    {0.1, "0.1"},         {100000, "100000"},         {1.0 / 1024, "0.0009765625"},
              {M_PI, "3.141592653589793"}, {1e-9, "0.000000001"}, {175.0 / 9, "175/9"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    EXPECT_EQ(NumberField(row.value), row.field);
    // The value goes through the stop interval, which CheckDraft refuses below 0.1. So 1/1024 and
    // 1e-9 are compared as text alone, while 0.1 itself still makes the full trip.
    if (row.value < 0.1) continue;
    ProblemDraft draft = TemplateDraft();
    draft.StopEvery = NumberField(row.value);
    const DraftCheck check = CheckDraft(draft);
    ASSERT_TRUE(check.Sound) << check.Fault;
    // The comparison is exact: the text has to lead back to the same double, not to a near one.
    EXPECT_EQ(check.Sound->StopMinutes, row.value);
  }
}

using Edit = std::function<void(ProblemDraft&)>;

// Each fault stands at its field, in the reader's own words without file and
// line.
TEST(ProblemDraft, EachFaultStandsAtItsField) {
  // If the template had a fault of its own, the rows below could report that one instead of the
  // fault they plant.
  ASSERT_TRUE(CheckDraft(TemplateDraft()).Sound) << CheckDraft(TemplateDraft()).Fault;
  using F = DraftField;
  // The template walks 1000 m in 20 minutes on a 30 minute axis, and the numbers in the faults
  // follow from that. A distance step of 100 gives 1000 / 100 = 10 numbers, over the limit of 8,
  // and a time step of 1 gives 30. An axis of 10 is passed by the arrival at 20, and that fault
  // stands at the walker's legs, not at the axis.
  const struct {
    const char* what;
    Edit edit;
    // The kind of field, then the walker and the leg, both counted from 0. Indices a row leaves
    // out take DraftField's own values, and these are compared as well.
    DraftField field;
    const char* fault;
  } rows[] = {
      {"empty title", [](ProblemDraft& d) { d.Title = ""; }, {F::Title}, "「title」が空です"},
      {"title of blanks", [](ProblemDraft& d) { d.Title = "　 "; }, {F::Title}, "「title」が空白だけです"},
      {"one name for both ends", [](ProblemDraft& d) { d.Far = "家"; }, {F::Far}, "道の両端が同じ名前です: 「家」"},
      {"no road", [](ProblemDraft& d) { d.Metres = ""; }, {F::Metres}, "[road]に「metres」がありません"},
      {"zero road", [](ProblemDraft& d) { d.Metres = "０"; }, {F::Metres}, "道のりは正の数でなければなりません（0）"},
      {"road too small", [](ProblemDraft& d) { d.Metres = "0.5"; }, {F::Metres}, "道のりは1 m以上にしてください（0.5 m）"},
      {"huge road", [](ProblemDraft& d) { d.Metres = "99999999999999999999"; }, {F::Metres},
       "TOMLとして読めません（数が大きすぎます）"},
      {"not a number", [](ProblemDraft& d) { d.Metres = "abc"; }, {F::Metres},
       "「metres」の分数が読めません: \"abc\"（\"50/3\" のように書きます）"},
      {"distance step", [](ProblemDraft& d) { d.DistanceStep = "100"; }, {F::DistanceStep},
       "距離の目盛りの数字が10個になります（2個から8個まで）"},
      {"axis too long", [](ProblemDraft& d) { d.AxisMinutes = "600"; }, {F::AxisMinutes},
       "時間の軸は300分までです（600分では一度の授業に収まりません）"},
      {"arrival beyond the axis", [](ProblemDraft& d) { d.AxisMinutes = "10"; }, {F::Legs, 0},
       "Ｐさんの到着（20分）が時間の軸（10分）を超えています"},
      {"time step", [](ProblemDraft& d) { d.TimeStep = "1"; }, {F::TimeStep},
       "時間の目盛りの数字が30個になります（2個から8個まで）"},
      {"stop interval", [](ProblemDraft& d) { d.StopEvery = "0.05"; }, {F::StopEvery},
       "手動で止まる間隔は0.1分以上にしてください（0.05）"},
      {"early start", [](ProblemDraft& d) { d.Walkers[0].Start = "-1"; }, {F::Start, 0}, "出発の時刻は0分以降です（-1）"},
      {"no name", [](ProblemDraft& d) { d.Walkers[0].Name = ""; }, {F::Name, 0}, "「name」が空です"},
      {"no speed", [](ProblemDraft& d) { d.Walkers[0].Legs[0].Speed = ""; }, {F::Speed, 0, 0},
       "区間に「walk」がありません"},
      {"no amount", [](ProblemDraft& d) { d.Walkers[0].Legs[0].Amount = ""; }, {F::Amount, 0, 0},
       "区間に「minutes」か「metres」がありません"},
      {"never arrives", [](ProblemDraft& d) { d.Walkers[0].Legs[0].Amount = "500"; }, {F::Amount, 0, 0},
       "Ｐさんは道の端に着きません（最後の区間は500 mの地点で終わります）"},
      {"leaves the road", [](ProblemDraft& d) { d.Metres = "500"; }, {F::Amount, 0, 0},
       "この区間で道の外に出てしまいます（1000 m、道は0 mから500 mまで）"},
      {"walks back off the road", [](ProblemDraft& d) { d.Walkers[0].Legs[0].To = Way::Near; }, {F::Amount, 0, 0},
       "この区間で道の外に出てしまいます（-1000 m、道は0 mから1000 mまで）"},
      {"second walker's second leg",
       [](ProblemDraft& d) {
         // The walker has to exist before a leg can be added to it, and the leg before its speed
         // can be set. The expected indices {1, 1} are the second leg of the second walker.
         AddWalker(d);
         AddLeg(d, 1, 0);
         d.Walkers[1].Legs[1].Speed = "-5";
       },
       {F::Speed, 1, 1}, "速さは正の数でなければなりません（-5）"},
      {"a rest's minutes", [](ProblemDraft& d) {
         // The added leg keeps a walk in the draft beside the rest that overwrites leg 0. In a
         // LegDraft the third value tells whether the amount is metres; here it is minutes.
         AddLeg(d, 0, -1);
         d.Walkers[0].Legs[0] = {true, "", false, "0", Way::Keep};
       }, {F::Amount, 0, 0}, "休む時間は正の数でなければなりません（0）"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A fresh template for each row keeps one row's edit out of the next.
    ProblemDraft draft = TemplateDraft();
    row.edit(draft);
    const DraftCheck check = CheckDraft(draft);
    EXPECT_FALSE(check.Sound);
    EXPECT_EQ(check.Fault, row.fault);
    EXPECT_EQ(check.Field.Of, row.field.Of);
    EXPECT_EQ(check.Field.Walker, row.field.Walker);
    EXPECT_EQ(check.Field.Leg, row.field.Leg);
  }
}

TEST(ProblemDraft, EditsKeepOneOrTwoWalkersAndOneToEightLegs) {
  ProblemDraft draft = TemplateDraft();
  // The template has one walker with one leg, so both removals would leave too few and are
  // refused.
  EXPECT_FALSE(RemoveWalker(draft, 0));
  EXPECT_FALSE(RemoveLeg(draft, 0, 0));
  EXPECT_TRUE(AddWalker(draft));
  EXPECT_EQ(draft.Walkers[1].Name, "Ｑさん");
  EXPECT_FALSE(AddWalker(draft));
  // The new walker begins with one leg, and k - 1 is the index of its last leg at each turn. Seven
  // additions fill it up, and the one after the loop is refused.
  for (int k = 1; k < MaxLegs; ++k) EXPECT_TRUE(AddLeg(draft, 1, k - 1));
  EXPECT_FALSE(AddLeg(draft, 1, 0));
  // The limit is written out here, so a changed MaxLegs fails this line although the loop follows
  // the constant.
  EXPECT_EQ(draft.Walkers[1].Legs.size(), 8u);
  // A new walk goes on at the speed of the walk before it.
  EXPECT_EQ(draft.Walkers[1].Legs[7].Speed, "50");
  // A mark to follow the leg by. The edits do not check the fields, so text that is no number will
  // do.
  draft.Walkers[1].Legs[7].Amount = "last";
  // The last argument is the shift: leg 7 moves to 6. Moves past either end are refused below.
  EXPECT_TRUE(MoveLeg(draft, 1, 7, -1));
  EXPECT_EQ(draft.Walkers[1].Legs[6].Amount, "last");
  EXPECT_FALSE(MoveLeg(draft, 1, 0, -1));
  EXPECT_FALSE(MoveLeg(draft, 1, 7, 1));
  EXPECT_TRUE(RemoveLeg(draft, 1, 6));
  EXPECT_EQ(draft.Walkers[1].Legs.size(), 7u);
  EXPECT_TRUE(RemoveWalker(draft, 0));
  EXPECT_EQ(draft.Walkers[0].Name, "Ｑさん");
}

// Drafts of the kinds a teacher makes, beyond the shipped problems.
std::vector<ProblemDraft> EditorsDrafts() {
  std::vector<ProblemDraft> drafts{TemplateDraft()};
  ProblemDraft fractions = TemplateDraft();
  // Quotes and a backslash in the title must be escaped when the draft is saved, or the file would
  // not read back.
  fractions.Title = "分数と\"引用\"と\\";
  fractions.Metres = "１２００";
  fractions.AxisMinutes = "４０";
  fractions.StopEvery = "10/3";
  fractions.TimeStep = "10";
  fractions.DistanceStep = "300";
  // 12 minutes at 50/3 make 200 m, and the 1000 m after the rest complete the road of 1200 m.
  // Arrival is at 12 + 7.5 + 10 = 29.5 minutes, within the axis of 40. A draft that missed the end
  // or the axis would not be sound.
  fractions.Walkers[0].Legs = {{false, "50/3", false, "12", Way::Keep},
                               {true, "", false, "7.5", Way::Keep},
                               {false, "１００", true, "1000", Way::Keep}};
  drafts.push_back(fractions);
  ProblemDraft back = TemplateDraft();
  AddWalker(back);
  back.Walkers[1].From = End::Far;
  back.Walkers[1].Start = "2.5";
  back.Walkers[1].Legs = {{false, "70", true, "1000", Way::Keep}};
  // The walker goes 600 m out, 300 m back and 700 m on: 600 - 300 + 700 = 1000 m, the road's end.
  // The rest of 1/3 minute after arriving has no finite decimal form.
  back.Walkers[0].Legs = {{false, "100", false, "6", Way::Keep},
                          {false, "90", true, "300", Way::Near},
                          {false, "80", true, "700", Way::Far},
                          {true, "", false, "1/3", Way::Keep}};
  drafts.push_back(back);
  return drafts;
}

// File → editor → file gives the same problem, whether the file is a shipped
// one or one the editor saved.
TEST(ProblemDraft, FileToEditorToFileIsTheSameProblem) {
  std::vector<Problem> problems;
  for (const auto& entry : std::filesystem::directory_iterator(WALKGRAPH_PROBLEMS)) {
    if (entry.path().extension() != ".toml") continue;
    const ProblemRead read = ReadProblemFile(entry.path().string());
    ASSERT_TRUE(read.Read) << read.Fault;
    problems.push_back(*read.Read);
  }
  // Without this, an empty directory would let the test pass on the drafts alone. More shipped
  // files are welcome, so it is a lower bound.
  ASSERT_GE(problems.size(), 6u);
  for (const ProblemDraft& draft : EditorsDrafts()) {
    const DraftCheck check = CheckDraft(draft);
    ASSERT_TRUE(check.Sound) << draft.Title << ": " << check.Fault;
    problems.push_back(*check.Sound);
  }
  for (const Problem& problem : problems) {
    SCOPED_TRACE(problem.Title);
    // Two ways back are compared with the problem: straight from the fields through CheckDraft,
    // and through the saved text. The first failing one tells whether the fields or the saving
    // lost something.
    const ProblemDraft draft = DraftOf(problem);
    const DraftCheck check = CheckDraft(draft);
    ASSERT_TRUE(check.Sound) << check.Fault;
    EXPECT_TRUE(*check.Sound == problem);
    const std::string saved = SavedDraft(draft);
    const ProblemRead again = ParseProblem(saved, "saved.toml");
    ASSERT_TRUE(again.Read) << again.Fault << "\n" << saved;
    EXPECT_TRUE(*again.Read == problem) << saved;
    // Opening the saved file again must also show the same field texts, not just an equal problem.
    EXPECT_EQ(DraftOf(*again.Read), draft);
  }
}

// A shipped walk given in metres stays in metres, its fraction of minutes
// unwritten.
TEST(ProblemDraft, AWalkInMetresStaysInMetres) {
  const ProblemRead read = ReadProblemFile(std::string(WALKGRAPH_PROBLEMS) + "/hitori.toml");
  ASSERT_TRUE(read.Read) << read.Fault;
  const ProblemDraft draft = DraftOf(*read.Read);
  // 1000 m at 90 a minute take 100/9 minutes, a fraction the file never states, so the field has
  // to keep the metres. The parentheses hold the braces together, since the macro would split its
  // arguments at their commas.
  EXPECT_EQ(draft.Walkers[0].Legs[0], (LegDraft{false, "90", true, "1000", Way::Keep}));
  EXPECT_EQ(draft.Walkers[0].Legs[1], (LegDraft{false, "60", true, "500", Way::Keep}));
  EXPECT_EQ(draft.StopEvery, "2.5");
}

}  // namespace
}  // namespace wg::model
