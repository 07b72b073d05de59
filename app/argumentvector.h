// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace wg {

// A command line as argc and argv for QApplication, which keeps both for
// as long as it lives: make this first and let it outlive the application.
class ArgumentVector {
 public:
  explicit ArgumentVector(const QStringList& arguments) {
    for (const QString& argument : arguments) bytes.push_back(argument.toLocal8Bit());
    for (QByteArray& argument : bytes) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    count = static_cast<int>(bytes.size());
  }
  ArgumentVector(const ArgumentVector&) = delete;
  ArgumentVector& operator=(const ArgumentVector&) = delete;

  int& Count() { return count; }
  char** Values() { return pointers.data(); }

 private:
  std::vector<QByteArray> bytes;
  std::vector<char*> pointers;
  int count = 0;
};

}  // namespace wg
