// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/formview.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/elementpainter.h"
#include "platform/qt/fonts.h"
#include "platform/qt/windowedsync.h"

namespace wg::qt {

FormView::FormView(Window& model, EventPass& events, const std::vector<Element*>& focusOrder)
    : model(model), events(events), tracker(*this, model) {
  setObjectName(QString::fromStdString(model.Name()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  BuildChildren(model, this, made);
  QWidget* previous = nullptr;
  for (const Element* element : focusOrder) {
    QWidget* widget = made.value(element);
    if (widget == nullptr) continue;
    if (previous != nullptr) setTabOrder(previous, widget);
    if (firstFocus == nullptr) firstFocus = widget;
    previous = widget;
  }
  model.SetObserver(this);
  Sync();
}

FormView::~FormView() { model.SetObserver(nullptr); }

void FormView::Sync() {
  setWindowTitle(QString::fromStdString(model.Caption()));
  SyncFont(*this, model.Font());
  setFixedSize(static_cast<int>(model.Width()), static_cast<int>(model.Height()));
  update();
}

void FormView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QColor back = ToQColor(model.BackColor());
  for (const QRect& box : event->region()) p.fillRect(box, back);
  PaintContainer(p, model, event->region());
}

// Closing the window ends the program as "終了" does, also during a run.
void FormView::closeEvent(QCloseEvent* event) {
  event->accept();
  events.End();
}

void FormView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (firstFocus != nullptr) firstFocus->setFocus(Qt::OtherFocusReason);
}

}  // namespace wg::qt
