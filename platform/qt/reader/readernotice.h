// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include "platform/services/eventpass.h"
#include "platform/services/newspacer.h"
#include "platform/services/readernews.h"

namespace wg::qt {

// Tells a screen reader the window's news as a notification, shown without a
// pixel of its own, which Orca speaks each time it is shown; at the pace a
// listener can follow. A reader on the clock hears the clock this way too:
// the clock's own text changes are kept from it (see accessibleviews.h).
class ReaderNotice : public QWidget, public ReaderNews {
 public:
  ReaderNotice(QWidget* parent, TickCounter& ticks);

  void Tell(const std::string& text, bool kept) override;
  // The last news told.
  const QString& Text() const { return text; }
  // How many times news has been told.
  int Told() const { return told; }

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  void Deliver(const std::string& news);
  void ArmForWaiting();

  TickCounter& ticks;
  NewsPacer pacer;
  QTimer due;
  QString text;
  int told = 0;
};

}  // namespace wg::qt
