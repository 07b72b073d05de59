// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/views/formview.h"
#include "stage/form1.h"

namespace wg {

// Gives the controls that show no caption of their own the names of the
// labels beside them, so that a screen reader can tell them apart, and the
// window and the canvas descriptions that name their keys.
void NameForScreenReaders(const Form1& form, const qt::FormView& view, QWidget& window);

}  // namespace wg
