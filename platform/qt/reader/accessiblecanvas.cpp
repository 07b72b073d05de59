// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/reader/accessiblecanvas.h"

#include <QRadioButton>
#include <algorithm>

#include "platform/qt/reader/accessiblepengroup.h"

namespace wg::qt {

// Presents the canvas's children as one list: the loose ones at 0 to n-1, then the option group at
// n if it has any option. The count, the lookup by index and the reverse lookup must all keep this
// numbering. The loose list is built anew at each question, while the group is made once and kept.
QString AccessibleCanvas::text(QAccessible::Text kind) const {
  const QString own = QAccessibleWidget::text(kind);
  if (kind != QAccessible::Description) return own;
  const QString shown = static_cast<const CanvasClient*>(widget())->ReaderDescription();
  if (shown.isEmpty()) return own;
  return own.isEmpty() ? shown : shown + QStringLiteral("。") + own;
}

AccessiblePenGroup* AccessibleCanvas::Group() const {
  if (group == nullptr) {
    group = new AccessiblePenGroup(widget(), static_cast<const CanvasClient*>(widget())->PaletteName());
    // Qt's registry keeps the group, which has no object of its own, until
    // the canvas goes.
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(group);
    // Captures the id alone, so the handler touches neither this object nor the group's pointer
    // when the canvas goes.
    QObject::connect(widget(), &QObject::destroyed, [id] { QAccessible::deleteAccessibleInterface(id); });
  }
  return group;
}

std::vector<QAccessibleInterface*> AccessibleCanvas::Loose() const {
  std::vector<QAccessibleInterface*> loose;
  // The base class is named outright: the overrides call Loose themselves and would recurse
  // without end.
  for (int k = 0; k < QAccessibleWidget::childCount(); ++k) {
    QAccessibleInterface* child = QAccessibleWidget::child(k);
    if (child != nullptr && qobject_cast<QRadioButton*>(child->object()) == nullptr) loose.push_back(child);
  }
  return loose;
}

int AccessibleCanvas::childCount() const {
  return static_cast<int>(Loose().size()) + (Group()->childCount() > 0 ? 1 : 0);
}

QAccessibleInterface* AccessibleCanvas::child(int index) const {
  const std::vector<QAccessibleInterface*> loose = Loose();
  if (index >= 0 && index < static_cast<int>(loose.size())) return loose[index];
  // With three loose children and some options, index 3 is the group and the count is 4; with no
  // options, index 3 gives null.
  if (index == static_cast<int>(loose.size()) && Group()->childCount() > 0) return Group();
  return nullptr;
}

int AccessibleCanvas::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  const std::vector<QAccessibleInterface*> loose = Loose();
  // Reads the field, so asking for an index makes no group. The null test above keeps a null child
  // from matching a group not yet made.
  if (child == group) return static_cast<int>(loose.size());
  const auto at = std::find(loose.begin(), loose.end(), child);
  return at == loose.end() ? -1 : static_cast<int>(at - loose.begin());
}

QAccessibleInterface* AccessibleCanvas::childAt(int x, int y) const {
  if (Group()->childAt(x, y) != nullptr) return Group();
  for (QAccessibleInterface* child : Loose())
    if (child->rect().contains(x, y)) return child;
  return nullptr;
}

}  // namespace wg::qt
