// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessiblenames.h"

namespace wg {

void NameForScreenReaders(const Form1& form, const qt::FormView& view) {
  const struct {
    const Element& element;
    const char* name;
  } names[] = {
      {form.Check5, "グラフ"},   {form.Check1, "位置"},       {form.Check2, "２人の差"},
      {form.Check6, "２人の差の値"}, {form.Check3, "時間"},   {form.Check4, "時間の値"},
      {form.Combo1, "表示速度"}, {form.Text1, "時間"},       {form.gamen, "グラフ"},
  };
  for (const auto& row : names) {
    QWidget* widget = view.WidgetOf(row.element);
    if (widget == nullptr) continue;
    const QString name = QString::fromUtf8(row.name);
    widget->setAccessibleName(name);
    // The canvas takes the focus in its client area, which the reader announces.
    if (widget->focusProxy() != nullptr) widget->focusProxy()->setAccessibleName(name);
  }
}

}  // namespace wg
