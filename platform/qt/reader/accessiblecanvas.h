// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "platform/qt/views/canvasview.h"

namespace wg::qt {

class AccessiblePenGroup;

// The canvas's client area as a screen reader sees it: a canvas named after
// the graph, described by what it shows at the moment it is asked, whose
// option buttons form one group, the pen palette.
class AccessibleCanvas : public QAccessibleWidget {
 public:
  explicit AccessibleCanvas(CanvasClient* client) : QAccessibleWidget(client, QAccessible::Canvas) {}
  QString text(QAccessible::Text kind) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  // The group of the options, made at the first question.
  AccessiblePenGroup* Group() const;

 private:
  // The children besides the group: every accessible child but the options.
  std::vector<QAccessibleInterface*> Loose() const;
  mutable AccessiblePenGroup* group = nullptr;
};

}  // namespace wg::qt
