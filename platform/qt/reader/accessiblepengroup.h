// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace wg::qt {

// The option buttons of a container as one group for a screen reader, which
// the layout has no widget for: the options lie loose on the canvas among
// its other controls. Lives as long as the container's accessible object,
// which makes it and hands it its children.
class AccessiblePenGroup : public QAccessibleInterface {
 public:
  AccessiblePenGroup(QWidget* container, QString name) : container(container), name(std::move(name)) {}

  // The group's options, top row first, each row from the left.
  std::vector<QWidget*> Options() const;

  bool isValid() const override { return !container.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return static_cast<int>(Options().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override;

 private:
  QPointer<QWidget> container;
  QString name;
};

}  // namespace wg::qt
