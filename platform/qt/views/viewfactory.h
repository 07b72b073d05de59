// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QWidget>

#include "platform/elements/container.h"

namespace wg::qt {

// The widgets made for windowed elements, so that focus order and tests can
// reach them.
using WidgetMap = QHash<const Element*, QWidget*>;

// Makes a widget for every windowed child of `container`, inside `parent`,
// and for whatever those contain in turn.
void BuildChildren(Container& container, QWidget* parent, WidgetMap& made);

}  // namespace wg::qt
