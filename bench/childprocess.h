// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace wg::bench {

// One program run to its end with its standard output collected, timed from
// just before it was started and measured by the kernel when it ended.
class ChildProcess {
 public:
  struct Result {
    std::chrono::steady_clock::time_point started;
    std::string output;
    // Peak resident memory of the child, in KiB.
    long peakKiB = 0;
    int status = -1;
  };

  // `environment` entries replace or add to this process's environment;
  // an empty value removes the variable.
  static Result Run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment);
};

}  // namespace wg::bench
