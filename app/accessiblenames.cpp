// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessiblenames.h"

namespace wg {

void NameForScreenReaders(const Form1& form, const qt::FormView& view, QWidget& window) {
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
  window.setAccessibleDescription(QString::fromUtf8(
      "F11: 全画面の入・切、Esc: 全画面を終える、PageDown: 次、"
      "Ctrl+C: 画面をコピー、Ctrl+S: 画面を保存（PNG・PDF）、Ctrl+P: 画面を印刷、"
      "Ctrl+Z: 描いた線を戻す、Ctrl+Shift+Z・Ctrl+Y: 戻した線をやり直す"));
  if (QWidget* canvas = view.WidgetOf(form.gamen)) {
    const QString pen = QString::fromUtf8(
        "左ボタンで描く、右ボタンで全部消して初期画面に戻す。"
        "Ctrl+Z: 描いた線を戻す、Ctrl+Shift+Z・Ctrl+Y: やり直す");
    canvas->setAccessibleDescription(pen);
    if (canvas->focusProxy() != nullptr) canvas->focusProxy()->setAccessibleDescription(pen);
  }
}

}  // namespace wg
