// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtMessageHandler>

namespace wg {

// Turns Qt's abort when no platform can be started (no DISPLAY, a display
// that cannot be opened, a Wayland compositor that is not there) into two
// plain lines on stderr and exit status 1, without a core dump: that no
// display could be opened, and which (the one -display or DISPLAY names, or
// that DISPLAY is not set). Make one just before the application object and
// call Passed() right after it.
class DisplayCheck {
 public:
  // The values of Qt's -platform and -display options, empty where not given.
  DisplayCheck(const QString& platformOption, const QString& displayOption);
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

  // The platform came up: Qt's own handling is back, and the platform's
  // messages held meanwhile are printed as Qt would have printed them.
  void Passed();

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
  bool armed = true;
};

}  // namespace wg
