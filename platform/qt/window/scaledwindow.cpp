// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/window/scaledwindow.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "platform/services/layoutfit.h"
#include "platform/qt/views/formview.h"
#include "platform/qt/views/windowedsync.h"

namespace wg::qt {

ScaledWindow::ScaledWindow(FormView& layout, EventPass& events, const QColor& margins, QSize opening)
    : layout(layout), events(events), margins(margins) {
  setObjectName(layout.objectName() + "Window");
  // The margins are painted, not set in the palette: the controls take
  // their shades from the palette they inherit.
  setAttribute(Qt::WA_OpaquePaintEvent);
  layout.setParent(this);
  layout.move(0, 0);
  setWindowTitle(layout.windowTitle());
  connect(&layout, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  const QSize own = layout.LayoutSize();
  resize(opening.isEmpty() ? own : opening);
  setMinimumSize(own / 2);
  Fit();

  new QShortcut(QKeySequence(Qt::Key_F11), this, [this] { ToggleFullScreen(); });
  // Esc keeps its ordinary meaning unless the window is full screen.
  leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
  });
  leaveFullScreen->setEnabled(false);
}

// The layout belongs to the caller: take it back unseen.
ScaledWindow::~ScaledWindow() {
  layout.hide();
  layout.setParent(nullptr);
}

qreal ScaledWindow::Scale() const { return layout.Scale(); }

qreal ScaledWindow::OpeningScale(QSize own, QSize area) {
  if (area.width() >= own.width() && area.height() >= own.height()) return 1;
  return std::min(qreal(area.width()) / own.width(), qreal(area.height()) / own.height());
}

// The layout at a scale fills whole window pixels in one direction only,
// mostly: a width of w pixels gives the scale w / 1024, at which the height
// rounds to the nearest pixel. Where it rounds down, the window's height
// would be the limit instead and leave a pixel of margin across; a width a
// pixel or two narrower rounds the height up, or exactly.
QSize ScaledWindow::FittedSize(QSize own, QSize area) {
  const qreal opening = OpeningScale(own, area);
  if (opening >= 1) return own;
  for (int width = static_cast<int>(own.width() * opening); width > own.width() / 4; --width) {
    const qreal scale = qreal(width) / own.width();
    const qreal height = own.height() * scale;
    const int rounded = static_cast<int>(std::lround(height));
    if (rounded >= height - 1e-9 && rounded <= area.height()) return {width, rounded};
  }
  return (QSizeF(own) * opening).toSize();
}

namespace {

// The frame the window manager puts around the window takes room too;
// before the window is first shown it is not known, so leave a title bar's.
constexpr QSize UnknownFrame(8, 40);

}  // namespace

QSize ScaledWindow::OpeningSize(QSize own, const QScreen& screen) {
  const QSize area = screen.availableGeometry().size() - UnknownFrame;
  return OpeningScale(own, area) >= 1 ? own : FittedSize(own, area);
}

void ScaledWindow::FitToScreen() {
  if (screen() == nullptr) return;
  const QSize own = layout.LayoutSize();
  QSize frame = frameGeometry().size() - size();
  if (frame.isNull()) frame = UnknownFrame;
  const QRect area = screen()->availableGeometry();
  if (OpeningScale(own, area.size() - frame) >= 1) return;
  resize(FittedSize(own, area.size() - frame));
  // Centred in the area, the frame within it.
  const QSize whole = size() + frame;
  move(area.x() + (area.width() - whole.width()) / 2, area.y() + (area.height() - whole.height()) / 2);
}

void ScaledWindow::ToggleFullScreen() { setWindowState(windowState() ^ Qt::WindowFullScreen); }

void ScaledWindow::Fit() {
  const QSize own = layout.LayoutSize();
  const LayoutFit fit = FitLayout(own.width(), own.height(), width(), height());
  layout.SetScale(fit.Scale);
  // Centred on a whole device pixel: at a fractional pixel ratio a board
  // between two device pixels would copy its pictures half a pixel off.
  const int span = WholeDeviceSpan(devicePixelRatioF());
  layout.move(fit.Left / span * span, fit.Top / span * span);
}

void ScaledWindow::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  for (const QRect& box : event->region() - QRegion(layout.geometry())) p.fillRect(box, margins);
}

void ScaledWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Fit();
}

void ScaledWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) leaveFullScreen->setEnabled(isFullScreen());
}

// Closing the window ends the program as "終了" does, also during a run.
void ScaledWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  events.End();
}

}  // namespace wg::qt
