// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <locale>
#include <stdexcept>
#include <string>

namespace wg::test {

// Makes "," the decimal point of the global C and C++ locale while it lives.
// Active() is false when no such locale is installed.
class CommaLocale {
 public:
  CommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      try {
        std::locale::global(std::locale(name));
      } catch (const std::runtime_error&) {
        continue;
      }
      // Only a locale that really changes printf's point proves anything.
      char buf[8];
      std::snprintf(buf, sizeof buf, "%.1f", 0.5);
      if (std::string(buf) == "0,5") {
        active = true;
        return;
      }
    }
    std::locale::global(saved);
  }
  ~CommaLocale() { std::locale::global(saved); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Active() const { return active; }

 private:
  std::locale saved;
  bool active = false;
};

}  // namespace wg::test
