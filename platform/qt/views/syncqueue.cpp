// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/syncqueue.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <algorithm>

namespace wg::qt {

std::vector<SyncQueue::Entry>& SyncQueue::Pending() {
  static std::vector<Entry> pending;
  return pending;
}

void SyncQueue::Later(const void* owner, std::function<void()> work) {
  static QAbstractEventDispatcher* watched = nullptr;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
  // Connects once per dispatcher; without the test each call would add two more connections, and
  // every pass would call Drain that many times more.
  if (dispatcher != watched && dispatcher != nullptr) {
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, &SyncQueue::Drain);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, &SyncQueue::Drain);
    watched = dispatcher;
  }
  Pending().push_back({owner, std::move(work)});
}

void SyncQueue::Cancel(const void* owner) {
  std::erase_if(Pending(), [owner](const Entry& entry) { return entry.owner == owner; });
}

// Two lists that trade places keep their capacity, so asking allocates
// nothing once the program runs.
void SyncQueue::Drain() {
  static std::vector<Entry> now;
  // A filled `now` means a Drain further up the stack is still running, as when some work spins an
  // event loop; swapping then would change the list under its loop.
  if (Pending().empty() || !now.empty()) return;
  // Work that calls Later now appends to the other list, so the loop's iterators stay valid.
  now.swap(Pending());
  for (Entry& entry : now) entry.work();
  // Also lets the next Drain in, which returns early until this list is empty.
  now.clear();
}

}  // namespace wg::qt
