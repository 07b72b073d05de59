// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt/formview.h"
#include "stage/form1.h"

namespace wg {

// Gives the controls that show no caption of their own the names of the
// labels beside them, so that a screen reader can tell them apart.
void NameForScreenReaders(const Form1& form, const qt::FormView& view);

}  // namespace wg
