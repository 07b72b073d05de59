// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

#include "platform/qt/canvasview.h"

namespace wg::qt {

// The canvas's client area as a screen reader sees it: a canvas named after
// the graph, described by what it shows at the moment it is asked.
class AccessibleCanvas : public QAccessibleWidget {
 public:
  explicit AccessibleCanvas(CanvasClient* client) : QAccessibleWidget(client, QAccessible::Canvas) {}
  QString text(QAccessible::Text kind) const override;
};

}  // namespace wg::qt
