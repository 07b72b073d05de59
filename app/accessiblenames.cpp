// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessiblenames.h"

#include "platform/qt/reader/accessibleviews.h"
#include "platform/qt/views/canvasview.h"
#include "stage/readernames.h"

namespace wg {

// Carries the names and descriptions that ReaderNames gives for the form's elements over to the
// widgets that stand for them in the view, then adds the key help to the window and the canvas.
// RenewAccessible comes last, when all the texts are in place. The canvas client keeps a callback
// that refers to the form itself, so the form must live as long as that callback can be called.
void NameForScreenReaders(const Form1& form, const qt::FormView& view, QWidget& window) {
  qt::InstallAccessibleViews();
  for (const ReaderName& row : ReaderNames(form)) {
    QWidget* widget = view.WidgetOf(*row.element);
    // An element without a widget in this view is passed over; the other rows still get their
    // names.
    if (widget == nullptr) continue;
    const QString name = QString::fromStdString(row.name);
    widget->setAccessibleName(name);
    // The canvas gets its name only: its descriptions go on its client area further down.
    if (row.element != &form.gamen) widget->setAccessibleDescription(QString::fromStdString(row.description));
    // The canvas takes the focus in its client area, which the reader announces.
    if (widget->focusProxy() != nullptr) widget->focusProxy()->setAccessibleName(name);
  }
  window.setAccessibleDescription(QString::fromUtf8(
      "F11: 全画面の入・切、Esc: 全画面を終える、PageDown: 次、"
      "F7: 予想の入・切、Shift+F7: 予想のメニュー、Ctrl+E: 問題を作る、"
      "Ctrl+C: 画面をコピー、Ctrl+S: 画面を保存（PNG・PDF）、Ctrl+P: 画面を印刷、"
      "Ctrl+Z: 描いた線を戻す、Ctrl+Shift+Z・Ctrl+Y: 戻した線をやり直す"));
  if (auto* canvas = static_cast<qt::CanvasView*>(view.WidgetOf(form.gamen))) {
    const QString pen = QString::fromUtf8(
        "左ボタンで描く、右ボタンで全部消して初期画面に戻す。"
        "Ctrl+Z: 描いた線を戻す、Ctrl+Shift+Z・Ctrl+Y: やり直す");
    canvas->Client()->setAccessibleDescription(pen);
    // What the graph shows changes with every run: asked anew each time.
    canvas->Client()->SetPaletteName(QString::fromStdString(PaletteName()));
    canvas->Client()->SetReaderDescription([&form] { return QString::fromStdString(GraphDescription(form)); });
  }
  qt::RenewAccessible(window);
}

}  // namespace wg
