// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

#include "platform/elements/label.h"

class QWidget;

namespace wg {

// A menu on the heading at the top left, under the right button, for what
// the mouse alone must reach without a change to the layout.
class HeadingMenu : public QObject {
 public:
  // `view` shows `heading`; the menu's entries are added to Menu().
  HeadingMenu(QWidget& view, const Label& heading);

  QMenu& Menu() { return menu; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& view;
  const Label& heading;
  QMenu menu;
};

}  // namespace wg
