// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QWidget>

#include "platform/button.h"

namespace wg::qt {

// Makes `key` press `button` whichever widget of `window` has the focus. The
// key is taken whether or not the button is enabled: a disabled button
// ignores the press, so the key does nothing then.
void BindKey(QWidget& window, const QKeySequence& key, Button& button);

}  // namespace wg::qt
