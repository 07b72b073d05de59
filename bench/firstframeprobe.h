// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace wg::bench {

// Tells the process that launched this one when the first frame is on the
// screen: after the first paint event has been handled and its frame
// flushed, prints the monotonic clock in nanoseconds on stdout and quits.
// The launcher read the same clock just before it started the process.
class FirstFrameProbe : public QObject {
 public:
  // Watches every object of the application; install right after the
  // application object exists, the same way in both programs compared.
  FirstFrameProbe();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool seen = false;
};

}  // namespace wg::bench
