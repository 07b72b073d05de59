// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace wg::qt {

// Gives the application its window icon once the first frame is on the
// screen. An X window takes its icon's pixels when it is made, so an icon
// set before would be decoded before the first frame (about a millisecond
// for the 256-pixel picture); set later, the desktop shows it a moment after
// the window.
class IconAfterFirstFrame : public QObject {
 public:
  // Watches every object of the application for the first paint; make it
  // right after the application object exists and keep it until the end.
  explicit IconAfterFirstFrame(QString file);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString file;
};

}  // namespace wg::qt
