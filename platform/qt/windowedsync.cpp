#include "platform/qt/windowedsync.h"

#include <QPalette>
#include <cmath>

#include "platform/qt/elementpainter.h"

namespace wg::qt {

void SyncGeometry(QWidget& widget, const Element& element) {
  const QRect box(static_cast<int>(std::lround(element.Left())), static_cast<int>(std::lround(element.Top())),
                  static_cast<int>(std::lround(element.Width())), static_cast<int>(std::lround(element.Height())));
  if (widget.geometry() != box) widget.setGeometry(box);
  if (widget.isVisibleTo(widget.parentWidget()) != element.Visible()) widget.setVisible(element.Visible());
}

void SetBackground(QWidget& widget, Rgb color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  palette.setColor(QPalette::Button, ToQColor(color));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace wg::qt
