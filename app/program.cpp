// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "app/accessiblenames.h"
#include "app/behaviour.h"
#include "platform/qt/views/canvasview.h"
#include "platform/qt/views/elementpainter.h"
#include "platform/qt/window/keybinding.h"
#include "platform/services/layoutfit.h"

namespace wg {
namespace {

// The click actions are wired before start-up (see `runs`), whose reset
// already uses them.
Form1& StartedUp(Form1& form) {
  form.Load();
  return form;
}

qt::CanvasClient& CanvasOf(const qt::FormView& view, const Canvas& canvas) {
  return *static_cast<qt::CanvasView*>(view.WidgetOf(canvas))->Client();
}

// The window's first size; empty for the layout's own.
QSize OpeningSize(const Form1& form, Program::Opening opening) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (opening == Program::Opening::AtLayoutSize || screen == nullptr) return {};
  return qt::ScaledWindow::OpeningSize(QSize(static_cast<int>(form.Width()), static_cast<int>(form.Height())), *screen);
}

// The scale the window's first size shows the layout at, as the window fits it.
qreal OpeningScale(const Form1& form, Program::Opening opening) {
  const QSize size = OpeningSize(form, opening);
  if (size.isEmpty()) return 1;
  return FitLayout(form.Width(), form.Height(), size.width(), size.height()).Scale;
}

}  // namespace

Program::Program(model::Problem problem, Opening opening)
    : events(ticks),
      form(events, ticks, std::move(problem)),
      runs(WireBehaviour(form)),
      prediction(form),
      view(StartedUp(form), events, form.FocusOrder(), OpeningScale(form, opening)),
      window(view, events, qt::ToQColor(form.BackColor()), OpeningSize(form, opening)),
      keys(window, view, CanvasOf(view, form.gamen), events),
      notice(&view, ticks),
      opener(form, window),
      headingMenu(view, form.Label6),
      predictionMenu(prediction, form, view, window, CanvasOf(view, form.gamen), headingMenu.Menu()) {
  form.SetNews(&notice);
  if (opening == Opening::FittedToScreen) window.FitToScreen();
  NameForScreenReaders(form, view, window);
  // Presentation clickers send PageDown: it goes on from a manual stop, and
  // only there; pressed again while the walk moves on, it does nothing.
  qt::BindKey(window, QKeySequence(Qt::Key_PageDown), form.Command6,
              [runs = runs] { return runs->AtStop(); });
  headingMenu.Menu().addSeparator();
  QAction* edit = headingMenu.Menu().addAction(QStringLiteral("問題を作る…"));
  edit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  edit->setShortcutContext(Qt::WindowShortcut);
  window.addAction(edit);
  QObject::connect(edit, &QAction::triggered, &window, [this] { Editor().Open(); });
}

ProblemEditor& Program::Editor() {
  if (editor == nullptr) {
    editor = std::make_unique<ProblemEditor>(form, opener, window, ticks);
    editor->BoardScale = [this] { return view.Scale(); };
  }
  return *editor;
}

}  // namespace wg
