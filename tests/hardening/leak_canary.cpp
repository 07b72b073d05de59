// SPDX-License-Identifier: GPL-3.0-or-later
// Leaks a little of our own memory from inside Qt's event dispatch, the way
// a leak in a click action would, and exits normally. LeakSanitizer must
// report it with LeakCanary in its stack although Qt's frames lie below: a
// suppression broad enough to hide it would hide our leaks too.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>

#include "platform/qt/fonts/fonts.h"

namespace {

[[gnu::noinline]] void LeakCanary() {
  for (int k = 0; k < 16; ++k) {
    auto* lost = new std::string(100, static_cast<char>('a' + k));
    std::printf("%zu\n", lost->size() + static_cast<std::size_t>(k));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  wg::qt::InstallFonts();
  QTimer::singleShot(0, [] {
    LeakCanary();
    QCoreApplication::exit(0);
  });
  return QApplication::exec();
}
