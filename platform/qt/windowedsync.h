// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "platform/element.h"

namespace wg::qt {

// Places a widget where its element stands, in its container's pixels.
void SyncGeometry(QWidget& widget, const Element& element);

// Gives the widget the element's font, only when it differs: a step of a run
// touches its elements many times and a new font relayouts the widget.
void SyncFont(QWidget& widget, const FontSpec& font);

// Colours the widget's background with the element's colour.
void SetBackground(QWidget& widget, Rgb color);

}  // namespace wg::qt
