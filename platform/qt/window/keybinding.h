// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QWidget>
#include <functional>

#include "platform/elements/button.h"

namespace wg::qt {

// Makes `key` press `button` whichever widget of `window` has the focus,
// where `when` is given only while it answers true. The key is taken
// whether or not it presses: a disabled button ignores the press, so the
// key does nothing then.
void BindKey(QWidget& window, const QKeySequence& key, Button& button, std::function<bool()> when = {});

}  // namespace wg::qt
