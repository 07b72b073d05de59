// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/displaycheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace wg {
namespace {

QtMessageHandler previous = nullptr;

// Formatted as Qt's own handler would print them.
QStringList& Held() {
  static QStringList held;
  return held;
}

QString platformOption;
QString displayOption;

QString NoDisplayReason() {
  if (!platformOption.isEmpty() && !platformOption.startsWith("xcb"))
    return QString("the platform \"%1\" given by -platform cannot be started").arg(platformOption);
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platformOption.isEmpty() && !platform.isEmpty() && !platform.startsWith("xcb"))
    return QString("the platform \"%1\" named in QT_QPA_PLATFORM cannot be started").arg(QString::fromLocal8Bit(platform));
  if (!displayOption.isEmpty())
    return QString("the display \"%1\" given by -display cannot be reached").arg(displayOption);
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) return "DISPLAY is not set";
  return QString("the display \"%1\" named in DISPLAY cannot be reached").arg(QString::fromLocal8Bit(display));
}

}  // namespace

DisplayCheck::DisplayCheck(const QString& platform, const QString& display) {
  platformOption = platform;
  displayOption = display;
  previous = qInstallMessageHandler(&DisplayCheck::Handle);
}

DisplayCheck::~DisplayCheck() { Passed(); }

void DisplayCheck::Passed() {
  if (!armed) return;
  armed = false;
  qInstallMessageHandler(previous);
  for (const QString& line : Held()) std::fprintf(stderr, "%s\n", qPrintable(line));
  Held().clear();
}

void DisplayCheck::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // The platform's complaints come before its fatal message and say nothing
  // a teacher can act on; they are kept back until it is clear whether the
  // platform came up.
  const bool platformMessage = context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa.");
  if (type == QtFatalMsg && message.contains("no Qt platform plugin could be initialized")) {
    std::fprintf(stderr, "walkgraph: no display could be opened to show the window on: %s.\n",
                 qPrintable(NoDisplayReason()));
    std::fprintf(stderr,
                 "Run it from a desktop session, or on a virtual display: "
                 "xvfb-run -s '-screen 0 1280x800x24' walkgraph\n");
    std::fflush(stderr);
    // Nothing has been set up that needs tearing down, and a normal exit
    // would run destructors of a half-built application object.
    std::_Exit(1);
  }
  if (platformMessage && type != QtFatalMsg) {
    Held() << qFormatLogMessage(type, context, message);
    return;
  }
  // Anything else goes on as usual; after a fatal one Qt aborts as always.
  if (previous != nullptr) previous(type, context, message);
  else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace wg
