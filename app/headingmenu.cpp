// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/headingmenu.h"

#include <QContextMenuEvent>
#include <QRectF>
#include <QWidget>

#include "platform/qt/views/windowedsync.h"

namespace wg {

HeadingMenu::HeadingMenu(QWidget& view, const Label& heading) : view(view), heading(heading), menu(&view) {
  view.installEventFilter(this);
}

bool HeadingMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &view && event->type() == QEvent::ContextMenu) {
    auto* asked = static_cast<QContextMenuEvent*>(event);
    const QRectF box(heading.Left(), heading.Top(), heading.Width(), heading.Height());
    if (box.contains(qt::ToLayoutPixels(view, asked->pos()))) {
      // Not exec(): a run's waits go on while the menu is up.
      menu.popup(asked->globalPos());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace wg
