// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

class QCoreApplication;

namespace wg::qt {

// Loads Qt's own translation of its dialogs and buttons (qtbase, from Qt's
// translations folder) for `locale` and installs it on `app`, so that the
// file, print and message dialogs speak the teacher's language. False where
// Qt has no translation for it; Qt's English stays then.
bool InstallQtTranslation(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace wg::qt
