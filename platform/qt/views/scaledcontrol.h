// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "platform/elements/element.h"

namespace wg::qt {

// The element's box at the layout's size, in the widget's own pixels.
QRect LayoutSizeRect(const Element& element);

// Draws `control` as the style draws it on the element's box at the layout's
// size, the painter scaled by `scale`: the style's marks have one size at
// every scale, so drawn at the scaled size they would crowd their captions
// scaled down and look small scaled up. `option` is the widget's own;
// `caption`, where given, the font of its text at the layout's size.
void PaintAtLayoutSize(QWidget& widget, const Element& element, qreal scale, QStyleOptionButton option,
                       QStyle::ControlElement control, const QFont* caption = nullptr);

}  // namespace wg::qt
