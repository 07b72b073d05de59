// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

#include "platform/qt/reader/readernotice.h"

namespace wg::qt {

// The window's news as a screen reader sees it: a notification whose name
// is the last news told.
class AccessibleNotice : public QAccessibleWidget {
 public:
  explicit AccessibleNotice(ReaderNotice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const ReaderNotice*>(widget())->Text();
    return QAccessibleWidget::text(kind);
  }
};

}  // namespace wg::qt
