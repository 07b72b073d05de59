// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/window/keybinding.h"

#include <QShortcut>

namespace wg::qt {

void BindKey(QWidget& window, const QKeySequence& key, Button& button, std::function<bool()> when) {
  auto* shortcut = new QShortcut(key, &window, [&button, when = std::move(when)] {
    if (!when || when()) button.Click();
  });
  shortcut->setContext(Qt::WindowShortcut);
  // Held down, a clicker repeats the key; one press is one click.
  shortcut->setAutoRepeat(false);
}

}  // namespace wg::qt
