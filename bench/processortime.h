// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <time.h>

namespace wg::bench {

// Processor time of this process so far, every thread counted (the raster
// engine fills on a thread pool), in seconds at nanosecond resolution.
inline double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace wg::bench
