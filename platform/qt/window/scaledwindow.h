// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "platform/services/eventpass.h"

class QScreen;
class QShortcut;

namespace wg::qt {

class FormView;

// The top-level window around the form. Maximised, full screen or resized,
// the form is laid out at the largest uniform scale that fits, centred, with
// margins in the window's colour; mouse positions still reach the elements
// in layout pixels. It is made at `opening`, by default the layout's own
// size. F11 toggles full screen and Esc leaves it.
class ScaledWindow : public QWidget {
 public:
  // `layout` stays the caller's and must outlive this window.
  ScaledWindow(FormView& layout, EventPass& events, const QColor& margins, QSize opening = {});
  ~ScaledWindow() override;

  // Device-independent pixels of the window per layout pixel.
  qreal Scale() const;
  void ToggleFullScreen();
  // Shrinks the window to the largest scale below 1 that fits the screen's
  // available area, where the layout at its own size does not fit, and
  // places it, with its frame, within that area.
  void FitToScreen();
  // The size FitToScreen gives a window not yet shown on `screen`, so that
  // the layout can be built at its opening scale and not laid out twice.
  static QSize OpeningSize(QSize layout, const QScreen& screen);
  // The largest scale up to 1 at which the layout fits `area`.
  static qreal OpeningScale(QSize layout, QSize area);
  // The window size, within `area`, that the layout fills exactly at about
  // OpeningScale: no margin on any side, so none uneven.
  static QSize FittedSize(QSize layout, QSize area);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Fit();

  FormView& layout;
  EventPass& events;
  QColor margins;
  QShortcut* leaveFullScreen;
};

}  // namespace wg::qt
