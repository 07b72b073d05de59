// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessiblecanvas.h"

namespace wg::qt {

// Puts what the canvas shows now before the widget's own description; if either is empty the other
// stands alone, and other kinds pass through unchanged.
QString AccessibleCanvas::text(QAccessible::Text kind) const {
  const QString own = QAccessibleWidget::text(kind);
  if (kind != QAccessible::Description) return own;
  const QString shown = static_cast<const CanvasClient*>(widget())->ReaderDescription();
  if (shown.isEmpty()) return own;
  return own.isEmpty() ? shown : shown + QStringLiteral("。") + own;
}

}  // namespace wg::qt
