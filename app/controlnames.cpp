// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controlnames.h"

namespace wg {

// Lists a spoken name for the form's controls: fixed names first, then one for each pen, made from
// its caption and its row. The entries point into the form, so the form must outlive the list.
std::vector<ControlName> ControlNames(const Form1& form) {
  std::vector<ControlName> names{
      {&form.Command3, "初期画面"},
      {&form.Command7, "グラフ表示"},
      {&form.Command1, "自動 Ｐさん"},
      {&form.Command2, "自動 Ｐさん・Ｑさん"},
      {&form.Command4, "手動 Ｐさん"},
      {&form.Command5, "手動 Ｐさん・Ｑさん"},
      {&form.Command6, "次"},
      {&form.end, "終了"},
      {&form.Check5, "グラフ"},
      {&form.Check1, "位置"},
      {&form.Check2, "２人の差"},
      {&form.Check6, "２人の差の値"},
      {&form.Check3, "時間"},
      {&form.Check4, "時間の値"},
      {&form.Combo1, "表示速度"},
      {&form.Text1, "時間"},
      {&form.gamen, "グラフ"},
      {&form.Text2, "時間の値"},
      {&form.Text3, "２人の差の値"},
  };
  // The pens: the upper row bold, the lower thin.
  for (int i = 0; i < form.Option1.Count(); ++i) {
    const OptionButton& pen = form.Option1[i];
    // A smaller Top lies higher. Pen 0 is the measure for the lower row, so it and the pens level
    // with it count as thin.
    const bool bold = pen.Top() < form.Option1[0].Top();
    names.push_back({&pen, pen.Caption() + (bold ? " 太字" : " 細字")});
  }
  return names;
}

}  // namespace wg
