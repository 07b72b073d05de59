// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>

namespace wg::bench {

// Prints each benchmark's median real time per iteration over its
// repetitions as a "key value" line for the launcher, instead of Google
// Benchmark's own console table.
class ResultCollector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        std::fprintf(stderr, "walkgraph-bench: %s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
        continue;
      }
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      std::printf("bench.%s %.9f\n", run.run_name.function_name.c_str(), seconds);
    }
  }
};

}  // namespace wg::bench
