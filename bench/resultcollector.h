// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>

namespace wg::bench {

// Prints each benchmark's mean real time per iteration as a "key value"
// line for the launcher, instead of Google Benchmark's own console table.
class ResultCollector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        std::fprintf(stderr, "walkgraph-bench: %s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
        continue;
      }
      // Manual time, where a benchmark uses it, is reported as the real time.
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      std::printf("bench.%s %.9f\n", run.run_name.function_name.c_str(), seconds);
    }
  }
};

}  // namespace wg::bench
