// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/formview.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/frame.h"
#include "platform/qt/elementpainter.h"
#include "platform/qt/textboxview.h"
#include "platform/qt/fonts.h"
#include "platform/qt/windowedsync.h"

namespace wg::qt {

FormView::FormView(Window& model, EventPass& events, const std::vector<Element*>& focusOrder)
    : model(model), events(events), board(model, ToQColor(model.BackColor())), tracker(*this, model, &board) {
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
  setFixedSize(ScaledBox(QRectF(QPointF(0, 0), QSizeF(LayoutSize())), scale).size());
  update();
}

QSize FormView::LayoutSize() const { return {static_cast<int>(model.Width()), static_cast<int>(model.Height())}; }

void FormView::SetScale(qreal value) {
  if (value == scale) return;
  scale = value;
  Sync();
  Relayout(model);
}

// Each view follows its element when told it changed; containers first, so
// that their children are placed in a container of its new size.
void FormView::Relayout(const Container& container) {
  for (Element* child : container.Children()) {
    if (!child->Windowed() || child->Observer() == nullptr) continue;
    child->Observer()->ElementChanged(*child);
    if (child->Kind() == ElementKind::Frame) Relayout(static_cast<const Frame&>(*child));
    if (child->Kind() == ElementKind::Canvas) Relayout(static_cast<const Canvas&>(*child));
  }
}

void FormView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  board.Paint(p, event->region(), size(), scale, devicePixelRatioF());
  // The text boxes lie above every windowless element.
  TextBoxView::PaintResting(*this, p, event->region(), Board::OnScreenPixels(p, devicePixelRatioF()));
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
