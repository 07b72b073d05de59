// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/windowedsync.h"

#include <QPalette>
#include <cmath>

#include "platform/qt/elementpainter.h"
#include "platform/qt/fonts.h"

namespace wg::qt {

// Carries an element's box, visibility, font and colour over to a widget. Geometry, visibility and
// font are compared first and set only on a difference; the background is set on each call.
void SyncGeometry(QWidget& widget, const Element& element) {
  // Position and size round separately: left 10.4 and width 20.4 give 10 and 20.
  const QRect box(static_cast<int>(std::lround(element.Left())), static_cast<int>(std::lround(element.Top())),
                  static_cast<int>(std::lround(element.Width())), static_cast<int>(std::lround(element.Height())));
  if (widget.geometry() != box) widget.setGeometry(box);
  // `isVisible` would answer false under a hidden parent; this asks for the widget's own state.
  if (widget.isVisibleTo(widget.parentWidget()) != element.Visible()) widget.setVisible(element.Visible());
}

void SyncFont(QWidget& widget, const FontSpec& font) {
  const QFont wanted = ToQFont(font);
  if (widget.font() != wanted) widget.setFont(wanted);
}

void SetBackground(QWidget& widget, Rgb color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  palette.setColor(QPalette::Button, ToQColor(color));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace wg::qt
