// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/window/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace wg::qt {

// Loads the qtbase translation for the locale into a translator that `app` owns, so it outlives
// this call; a failed load deletes it at once and reports false.
bool InstallQtTranslation(QCoreApplication& app, const QLocale& locale) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace wg::qt
