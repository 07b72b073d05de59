// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/reader/accessiblepengroup.h"

#include <QRadioButton>
#include <QWindow>
#include <algorithm>

namespace wg::qt {

// Builds the group's answers from the container's direct children, collected and sorted anew at
// each question, so an index holds only until options are moved, hidden or added. The container is
// watched through a QPointer: once it is gone, the list is empty and the window and parent are
// null.
std::vector<QWidget*> AccessiblePenGroup::Options() const {
  std::vector<QWidget*> options;
  if (container.isNull()) return options;
  for (QObject* child : container->children()) {
    auto* option = qobject_cast<QRadioButton*>(child);
    // Tests for options hidden themselves, so they stay listed while the window around them is not
    // yet shown.
    if (option != nullptr && !option->isHidden()) options.push_back(option);
  }
  // Options at (40, 10), (10, 30) and (10, 10) come out as (10, 10), (40, 10), (10, 30). A
  // difference of one pixel in y already makes another row.
  std::sort(options.begin(), options.end(), [](const QWidget* a, const QWidget* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  return options;
}

QWindow* AccessiblePenGroup::window() const {
  return container.isNull() ? nullptr : container->window()->windowHandle();
}

QAccessibleInterface* AccessiblePenGroup::childAt(int x, int y) const {
  for (QWidget* option : Options()) {
    // Readers ask in screen coordinates, hence the mapping.
    if (QRect(option->mapToGlobal(QPoint(0, 0)), option->size()).contains(x, y)) {
      return QAccessible::queryAccessibleInterface(option);
    }
  }
  return nullptr;
}

QAccessibleInterface* AccessiblePenGroup::parent() const {
  return container.isNull() ? nullptr : QAccessible::queryAccessibleInterface(container.data());
}

QAccessibleInterface* AccessiblePenGroup::child(int index) const {
  const std::vector<QWidget*> options = Options();
  if (index < 0 || index >= static_cast<int>(options.size())) return nullptr;
  return QAccessible::queryAccessibleInterface(options[index]);
}

int AccessiblePenGroup::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  const std::vector<QWidget*> options = Options();
  // Compares the widgets behind the interfaces; a child without an object is not found and gives
  // -1.
  const auto at = std::find(options.begin(), options.end(), child->object());
  return at == options.end() ? -1 : static_cast<int>(at - options.begin());
}

QString AccessiblePenGroup::text(QAccessible::Text kind) const { return kind == QAccessible::Name ? name : QString(); }

QRect AccessiblePenGroup::rect() const {
  QRect box;
  // Uniting with the null rectangle gives the other one, so the first option sets the box.
  for (QWidget* option : Options()) box |= QRect(option->mapToGlobal(QPoint(0, 0)), option->size());
  return box;
}

QAccessible::State AccessiblePenGroup::state() const {
  QAccessible::State s;
  s.invisible = container.isNull() || !container->isVisible();
  return s;
}

}  // namespace wg::qt
