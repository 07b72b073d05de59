// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace wg::qt {

// Gives the views that Qt's own accessible objects misread objects of their
// own: the text boxes answer with the model's text, the canvas says what it
// shows and holds the pens as one group, the speed box is named by its
// label, the notice is a notification. Keeps the text a box takes from the
// model from being sent at every step: a run is heard through the notice.
// Installs once, however often it is called.
void InstallAccessibleViews();

// Drops what Qt made for the views under `root` while they were being built,
// before they were of their own class, so that the next question gets their
// own objects.
void RenewAccessible(QWidget& root);

}  // namespace wg::qt
