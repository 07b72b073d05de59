// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "stage/readernames.h"
#include "tests/stage/quietevents.h"

namespace wg {
namespace {

// Checks the spoken names and descriptions that ReaderNames and GraphDescription derive from a
// loaded form. Each test builds its own Started, whose constructor runs Load over a QuietEvents
// that waits for nothing. Names() asks ReaderNames afresh and keys the rows by element address, so
// a test finds a control by identity rather than by its name. A map taken before a caption changes
// goes stale; the tests therefore set captions first and ask afterwards.
struct Started {
  test::QuietEvents events;
  // Built after events and destroyed before it, because members follow the order of declaration.
  Form1 form{events, events};
  Started() { form.Load(); }

  std::map<const Element*, ReaderName> Names() const {
    std::map<const Element*, ReaderName> byElement;
    // emplace keeps the first row for an element, so the map's size counts named elements, not
    // rows.
    for (const ReaderName& row : ReaderNames(form)) byElement.emplace(row.element, row);
    return byElement;
  }
};

TEST(ReaderNames, EveryStopOfTheFocusOrderHasItsName) {
  Started s;
  const Form1& f = s.form;
  const struct {
    const Element& element;
    const char* name;
  } rows[] = {
      {f.end, "終了"},
      {f.Text1, "時間"},
      {f.Combo1, "表示速度"},
      {f.Command3, "初期画面"},
      {f.Check1, "位置"},
      {f.Check2, "２人の差"},
      {f.Check3, "時間"},
      {f.Check4, "時間の値"},
      {f.Check5, "グラフ"},
      {f.Check6, "２人の差の値"},
      {f.Command1, "自動 Ｐさん"},
      {f.Command2, "自動 Ｐさん・Ｑさん"},
      {f.Command4, "手動 Ｐさん"},
      {f.Command5, "手動 Ｐさん・Ｑさん"},
      {f.Command6, "次"},
      {f.gamen, "グラフ"},
      {f.Option1[0], "赤 細字"},
      {f.Option1[1], "黄 細字"},
      {f.Option1[2], "青 細字"},
      {f.Option1[8], "緑 細字"},
      {f.Option1[9], "紫 細字"},
      {f.Option1[3], "消しゴム 細字"},
      {f.Option1[4], "赤 太字"},
      {f.Option1[5], "黄 太字"},
      {f.Option1[6], "青 太字"},
      {f.Option1[10], "緑 太字"},
      {f.Option1[11], "紫 太字"},
      {f.Option1[7], "消しゴム 太字"},
      {f.Text3, "２人の差の値"},
      {f.Text2, "時間の値"},
      {f.Command7, "グラフ表示"},
  };
  const auto names = s.Names();
  for (const auto& row : rows) {
    const auto at = names.find(&row.element);
    ASSERT_NE(at, names.end()) << row.element.FullName() << " has no name";
    EXPECT_EQ(at->second.name, row.name) << row.element.FullName();
  }
  // Every control of the focus order is named, and only those and the pens.
  for (const Element* element : f.FocusOrder()) EXPECT_TRUE(names.count(element)) << element->FullName();
  // The rows name 31 different elements and each was found above, so equal sizes mean that nothing
  // else has a name.
  EXPECT_EQ(names.size(), std::size(rows));
}

// A listener tells two controls of one kind apart by their names alone.
TEST(ReaderNames, NoTwoControlsOfOneKindShareAName) {
  Started s;
  // Kept per kind because names may repeat across kinds: Text1 and Check3 are both "時間", Check5
  // and gamen both "グラフ".
  std::map<ElementKind, std::set<std::string>> seen;
  for (const ReaderName& row : ReaderNames(s.form)) {
    EXPECT_FALSE(row.name.empty()) << row.element->FullName();
    EXPECT_TRUE(seen[row.element->Kind()].insert(row.name).second) << row.element->FullName() << " repeats " << row.name;
  }
}

// The names follow the captions: other walkers, another frame caption, another
// row label name their controls anew.
TEST(ReaderNames, NamesFollowTheCaptions) {
  Started s;
  Form1& f = s.form;
  // The same caption in both frames forces a prefix on each name; Command4 takes its prefix from
  // the new caption of Frame2.
  f.Command1.SetCaption("Ａさん");
  f.Command4.SetCaption("Ａさん");
  f.Frame2.SetCaption("一歩ずつ");
  f.Label4[2].SetCaption("太い");
  // The wide blank inside the caption is dropped from the name, and this one label feeds Check3,
  // Check4 and Text2.
  f.Label9.SetCaption("時　刻");
  f.Label3.SetCaption("速さ");
  const auto names = s.Names();
  EXPECT_EQ(names.at(&f.Command1).name, "自動 Ａさん");
  EXPECT_EQ(names.at(&f.Command4).name, "一歩ずつ Ａさん");
  EXPECT_EQ(names.at(&f.Command2).name, "自動 Ｐさん・Ｑさん");
  EXPECT_EQ(names.at(&f.Option1[4]).name, "赤 太い");
  EXPECT_EQ(names.at(&f.Option1[0]).name, "赤 細字");
  EXPECT_EQ(names.at(&f.Check3).name, "時刻");
  EXPECT_EQ(names.at(&f.Check4).name, "時刻の値");
  EXPECT_EQ(names.at(&f.Text2).name, "時刻の値");
  EXPECT_EQ(names.at(&f.Combo1).name, "速さ");
  // Captions that no longer repeat need nothing before them.
  f.Command4.SetCaption("Ｐ");
  // Asked anew, since `names` was taken before Command4 changed.
  EXPECT_EQ(s.Names().at(&f.Command1).name, "Ａさん");
}

TEST(ReaderNames, DescriptionsGiveTheUnits) {
  Started s;
  const auto names = s.Names();
  EXPECT_EQ(names.at(&s.form.Text1).description, "分");
  EXPECT_NE(names.at(&s.form.Combo1).description.find("ミリ秒"), std::string::npos);
}

// The canvas says whose graph lines stand on it now.
TEST(ReaderNames, TheGraphDescriptionNamesTheWalkersShown) {
  Started s;
  Form1& f = s.form;
  const struct {
    bool p, q;
    const char* description;
  } rows[] = {
      {false, false, "線なし"},
      {true, false, "Ｐさんの線"},
      {false, true, "Ｑさんの線"},
      {true, true, "Ｐさんの線とＱさんの線"},
  };
  for (const auto& row : rows) {
    // Puts the lines back to rest, so that one row's lines do not count in the next.
    f.Reset();
    if (row.p) f.Line11.SetEnds(370, 204, 444, 204);
    if (row.q) f.Line10.SetEnds(70, 505, 100, 480);
    EXPECT_EQ(GraphDescription(f), row.description) << row.p << row.q;
  }
  // A line moved by a single end no longer rests.
  f.Reset();
  // Line9 rests with its right end at 448, so one pixel is enough. It counts for Ｐさん, as Line11
  // does.
  f.Line9.SetX2(449);
  EXPECT_EQ(GraphDescription(f), "Ｐさんの線");
  f.Label4[0].SetCaption("Ａさん");
  EXPECT_EQ(GraphDescription(f), "Ａさんの線");
}

}  // namespace
}  // namespace wg
