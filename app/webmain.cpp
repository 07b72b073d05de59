// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in a browser: the same window and behaviour behind the page's
// backend. The program lives for as long as the page does.
#include "app/behaviour.h"
#include "platform/steadyticks.h"
#include "platform/web/pagecalls.h"
#include "platform/web/webboard.h"
#include "platform/web/webdrawinglayer.h"
#include "platform/web/webeventpass.h"
#include "platform/web/webinput.h"
#include "stage/form1.h"
#include "stage/readernames.h"

namespace {

wg::TextSize Measure(const std::string& text, const wg::FontSpec& font) {
  // The height of a label is the pixel height of its font, as the layout
  // gives it; the width is what the caption takes in the page's face.
  return {wg::web::page::Measure(text, font.Px), font.Px};
}

// The key code the page gives PageDown.
constexpr int PageDown = 34;

}  // namespace

int main() {
  wg::SetTextMeasure(&Measure);
  wg::SteadyTicks ticks;
  wg::web::WebEventPass events(ticks);
  wg::Form1 form(events, ticks);
  // The click actions are wired before start-up, whose reset already uses them.
  const auto runs = wg::WireBehaviour(form);
  form.Load();
  wg::web::WebBoard board(form);
  wg::web::WebDrawingLayer layer(form.gamen, board);
  wg::web::WebInput input(board, events);
  // Presentation clickers send PageDown: it goes on from a manual stop, and
  // only there; pressed again while the walk moves on, it does nothing.
  input.BindKey(PageDown, form.Command6, [&runs] { return runs->AtStop(); });
  // The pen's steps, with the window's keys: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z.
  input.SetLayer(&layer);
  using wg::web::WebInput;
  input.BindKey('Z', WebInput::Ctrl, [&layer] { layer.Undo(); });
  input.BindKey('Y', WebInput::Ctrl, [&layer] { layer.Redo(); });
  input.BindKey('Z', WebInput::Ctrl | WebInput::Shift, [&layer] { layer.Redo(); });
  // The same names as the window's, worked out from the same captions. The
  // page is told them once: the graph's account of its lines, which changes
  // with every run, is left out rather than left behind.
  for (const wg::ReaderName& row : wg::ReaderNames(form)) {
    wg::web::page::Name(board.IdOf(*row.element), row.name, row.element == &form.gamen ? "" : row.description);
  }
  wg::web::page::Live(board.IdOf(form.Text1));
  // Tab goes round the controls in the window's order; the pens are one
  // stop, their arrow keys move between them.
  int place = 0;
  for (const wg::Element* control : form.FocusOrder()) {
    ++place;
    if (control->Kind() != wg::ElementKind::OptionButton) {
      wg::web::page::TabOrder(board.IdOf(*control), place);
      continue;
    }
    for (int i = 0; i < form.Option1.Count(); ++i) wg::web::page::TabOrder(board.IdOf(form.Option1[i]), place);
  }
  events.BeforeSleep = [&board] { board.Paint(); };
  events.HandlePending = [&input] { input.HandlePending(); };
  while (!events.Ending()) events.PassUntilInput();
  return 0;
}
