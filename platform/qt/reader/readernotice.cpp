// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/reader/readernotice.h"

#include <QAccessible>
#include <algorithm>

namespace wg::qt {

// Passes news through a pacer, which either returns a text to deliver now or holds one until a due
// tick. One single-shot timer comes back for what waits, and it is set again after each offer and
// each timeout, since both can change what is due.
ReaderNotice::ReaderNotice(QWidget* parent, TickCounter& ticks) : QWidget(parent), ticks(ticks) {
  setObjectName(QStringLiteral("ReaderNotice"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // No pixel of its own: showing it changes nothing that is drawn.
  setGeometry(0, 0, 0, 0);
  hide();
  due.setSingleShot(true);
  connect(&due, &QTimer::timeout, this, [this] {
    if (auto news = pacer.TakeDue(this->ticks.Now())) Deliver(*news);
    ArmForWaiting();
  });
}

void ReaderNotice::Tell(const std::string& news, bool kept) {
  if (auto now = pacer.Offer(news, kept, ticks.Now())) Deliver(*now);
  ArmForWaiting();
}

void ReaderNotice::ArmForWaiting() {
  const auto at = pacer.DueAt();
  if (!at) {
    due.stop();
    return;
  }
  // A due tick already past gives a wait of zero, never a negative one.
  due.start(static_cast<int>(std::max<Tick>(0, *at - ticks.Now())));
}

void ReaderNotice::Deliver(const std::string& news) {
  // Set before the widget is shown and the event sent, so a reader asking at either gets the new
  // text.
  text = QString::fromStdString(news);
  ++told;
  hide();
  show();
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}

}  // namespace wg::qt
