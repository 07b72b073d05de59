// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in a browser: the same window and behaviour behind the page's
// backend. The program lives for as long as the page does.
#include "app/behaviour.h"
#include "app/webprediction.h"
#include "app/webproblemeditor.h"
#include "app/webproblemopener.h"
#include "platform/services/steadyticks.h"
#include "predict/predictmode.h"
#include "platform/web/pagecalls.h"
#include "platform/web/webboard.h"
#include "platform/web/webdrawinglayer.h"
#include "platform/web/webeventpass.h"
#include "platform/web/problemcalls.h"
#include "platform/web/webface.h"
#include "platform/web/webinput.h"
#include "platform/web/webreadernews.h"
#include "platform/web/webtracelayer.h"
#include "stage/form1.h"
#include "stage/readernames.h"

namespace {

// The key code the page gives PageDown.
constexpr int PageDown = 34;

}  // namespace

int main() {
  wg::SetTextMeasure(&wg::web::PageTextSize);
  wg::SteadyTicks ticks;
  wg::web::WebEventPass events(ticks);
  wg::Form1 form(events, ticks);
  // The click actions are wired before start-up, whose reset already uses them.
  const auto runs = wg::WireBehaviour(form);
  wg::predict::PredictMode predictMode(form);
  form.Load();
  wg::web::WebBoard board(form);
  wg::web::WebDrawingLayer layer(form.gamen, board);
  wg::web::WebTraceLayer traces(form.gamen, board);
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
  // The same names as the window's, worked out from the same captions, told
  // again when a problem brings captions of its own. The graph's account of
  // its lines, which changes with every run, is left out rather than left
  // behind.
  const auto tellNames = [&form, &board] {
    for (const wg::ReaderName& row : wg::ReaderNames(form)) {
      wg::web::page::Name(board.IdOf(*row.element), row.name, row.element == &form.gamen ? "" : row.description);
    }
  };
  tellNames();
  // A run is heard as in the window; the clock's own changes are not news.
  wg::web::WebReaderNews news(ticks);
  form.SetNews(&news);
  wg::WebProblemOpener problems(form);
  problems.Shown = tellNames;
  wg::WebPrediction prediction(predictMode, form);
  // Of the mode's actions only the walk waits, as a run does.
  input.Route(wg::web::page::Predict, [&prediction, &predictMode](const wg::web::page::Input& in) {
    if (static_cast<int>(in.A) == wg::WebPrediction::Walk) {
      predictMode.Walk();
    } else {
      prediction.Act(static_cast<int>(in.A), static_cast<int>(in.B));
    }
  });
  input.Route(wg::web::page::Problem, [&problems, &prediction](const wg::web::page::Input& in) {
    if (in.A == 0) {
      problems.OpenLink(in.Text);
      prediction.FollowLink(in.Text);
    } else {
      problems.OpenRead();
    }
  });
  wg::WebProblemEditor editor(form);
  input.Route(wg::web::page::Editor, [&editor, &form, &tellNames](const wg::web::page::Input& in) {
    const auto change = editor.Handle(in);
    if (!change) return;
    form.SetProblem(change->Problem);
    if (change->Graph) form.Command7.Click();
    wg::web::problems::Title(form.Caption());
    tellNames();
  });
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
  events.HandlePending = [&input, &news] {
    input.HandlePending();
    news.TellDue();
  };
  // A link's problem is the first screen, in the mode "予想" where it asks.
  const std::string fragment = wg::web::problems::Fragment();
  problems.OpenLink(fragment);
  prediction.FollowLink(fragment);
  while (!events.Ending()) events.PassUntilInput();
  form.SetNews(nullptr);
  return 0;
}
