#pragma once

#include <QWidget>

#include "platform/element.h"

namespace wg::qt {

// Places a widget where its element stands, in its container's pixels.
void SyncGeometry(QWidget& widget, const Element& element);

// Colours the widget's background with the element's colour.
void SetBackground(QWidget& widget, Rgb color);

}  // namespace wg::qt
