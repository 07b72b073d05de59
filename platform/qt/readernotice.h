// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include "platform/eventpass.h"
#include "platform/newspacer.h"
#include "platform/readernews.h"
#include "platform/qt/textboxview.h"

namespace wg::qt {

// Tells a screen reader the window's news as a notification, shown for a
// moment without a pixel of its own, which Orca speaks each time it is shown;
// at the pace a listener can follow. While the clock has the focus the reader
// hears the clock's new text there instead, at the same pace.
class ReaderNotice : public QWidget, public ReaderNews {
 public:
  ReaderNotice(QWidget* parent, TickCounter& ticks, const TextBoxView* clock);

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
  const TextBoxView* clock;
  NewsPacer pacer;
  QTimer due;
  QString text;
  QString clockTold;
  int told = 0;
};

}  // namespace wg::qt
