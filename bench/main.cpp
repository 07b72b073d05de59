// SPDX-License-Identifier: GPL-3.0-or-later
// walkgraph-bench: the program's performance record. Run without arguments
// it starts each part in a process of its own and prints one table, every
// figure beside the reference measured in the same run. The parts' own
// switches are for those child processes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QtGlobal>

#include "bench/childprocess.h"
#include "bench/parts.h"

namespace wg::bench {
namespace {

constexpr int Steps = 501;
constexpr int StartUpRounds = 7;

using Figures = std::map<std::string, double>;

std::filesystem::path Here() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Figures Parse(const std::string& output) {
  Figures figures;
  std::istringstream lines(output);
  std::string key;
  double value = 0;
  while (lines >> key >> value) figures[key] = value;
  return figures;
}

Figures RunPart(const std::string& part, const std::map<std::string, std::string>& environment) {
  const ChildProcess::Result result = ChildProcess::Run({(Here() / "walkgraph-bench").string(), part}, environment);
  if (!WIFEXITED(result.status) || WEXITSTATUS(result.status) != 0) {
    std::fprintf(stderr, "walkgraph-bench: the part %s failed\n", part.c_str());
    std::exit(1);
  }
  return Parse(result.output);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct StartUp {
  double walkgraphMs = 0;
  double emptyMs = 0;
  double walkgraphKiB = 0;
  double emptyKiB = 0;
};

// Process start to first frame and peak memory of one program.
std::pair<double, double> Launch(const std::string& program, const std::map<std::string, std::string>& environment) {
  const ChildProcess::Result result = ChildProcess::Run({(Here() / program).string()}, environment);
  const long long painted = std::atoll(result.output.c_str());
  const long long started =
      std::chrono::duration_cast<std::chrono::nanoseconds>(result.started.time_since_epoch()).count();
  if (!WIFEXITED(result.status) || WEXITSTATUS(result.status) != 0 || painted <= started) {
    std::fprintf(stderr, "walkgraph-bench: %s did not report its first frame\n", program.c_str());
    std::exit(1);
  }
  return {static_cast<double>(painted - started) / 1e6, static_cast<double>(result.peakKiB)};
}

// Alternating, and changing which goes first every round, so that a
// machine getting busier or quieter weighs on both alike. One unmeasured
// start of each first fills the file cache.
StartUp MeasureStartUp(const std::map<std::string, std::string>& environment) {
  Launch("walkgraph-firstframe", environment);
  Launch("walkgraph-emptywindow", environment);
  std::vector<double> walkgraphMs, emptyMs, walkgraphKiB, emptyKiB;
  for (int round = 0; round < StartUpRounds; ++round) {
    for (int turn = 0; turn < 2; ++turn) {
      if ((round + turn) % 2 == 0) {
        const auto [ms, kib] = Launch("walkgraph-firstframe", environment);
        walkgraphMs.push_back(ms);
        walkgraphKiB.push_back(kib);
      } else {
        const auto [ms, kib] = Launch("walkgraph-emptywindow", environment);
        emptyMs.push_back(ms);
        emptyKiB.push_back(kib);
      }
    }
  }
  return {Median(walkgraphMs), Median(emptyMs), Median(walkgraphKiB), Median(emptyKiB)};
}

std::string CpuModel() {
  std::ifstream info("/proc/cpuinfo");
  std::string line;
  while (std::getline(info, line)) {
    if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
  }
  return "unknown";
}

void Row(const std::string& figure, const std::string& measured, const std::string& reference, double ratio,
         const std::string& goal, std::optional<double> limit) {
  const char* verdict = !limit ? "—" : (ratio <= *limit ? "met" : "MISSED");
  std::printf("| %s | %s | %s | %.3f | %s | %s |\n", figure.c_str(), measured.c_str(), reference.c_str(), ratio,
              goal.c_str(), verdict);
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void PacingRows(const Figures& f, const std::string& where) {
  for (const int delay : {1, 5, 20, 50}) {
    const std::string key = "pacing." + std::to_string(delay);
    const double wall = f.at(key + ".wall");
    const double ideal = Steps * delay / 1000.0;
    const std::optional<double> limit =
        delay >= 20 ? std::optional(1.01) : delay == 5 ? std::optional(1.05) : std::nullopt;
    Row("run pacing, " + std::to_string(delay) + " ms, " + where, Format("%.3f s", wall),
        "501 × " + std::to_string(delay) + " ms = " + Format("%.3f s", ideal), wall / ideal,
        limit ? Format("≤ %.2f", *limit) : "as it is", limit);
  }
  for (const int delay : {1, 5, 20, 50}) {
    const std::string key = "pacing." + std::to_string(delay);
    const double processor = f.at(key + ".processor");
    const double wall = f.at(key + ".wall");
    const std::optional<double> limit = delay == 20 ? std::optional(0.03) : std::nullopt;
    Row("processor use, " + std::to_string(delay) + " ms, " + where, Format("%.3f s processor", processor),
        Format("%.3f s wall", wall), processor / wall, delay == 20 ? "≤ 0.03" : "—", limit);
  }
}

// A figure with an absolute goal: the goal is its reference.
void TimeRow(const std::string& figure, double seconds, double goalSeconds, const char* unit, double scale) {
  Row(figure, Format("%.3f ", seconds * scale) + unit, "goal " + Format("%.0f ", goalSeconds * scale) + unit,
      seconds / goalSeconds, "≤ 1", 1.0);
}

void StartUpRows(const StartUp& s, const std::string& where) {
  Row("start-up to first frame, " + where, Format("%.1f ms", s.walkgraphMs), Format("empty window %.1f ms", s.emptyMs),
      s.walkgraphMs / s.emptyMs, "≤ 1.2", 1.2);
  Row("peak memory, " + where, Format("%.1f MiB", s.walkgraphKiB / 1024), Format("empty window %.1f MiB", s.emptyKiB / 1024),
      s.walkgraphKiB / s.emptyKiB, "≤ 1.2", 1.2);
}

int Launcher() {
  const char* display = std::getenv("DISPLAY");
  const bool onDisplay = display != nullptr && *display != '\0';
  const std::map<std::string, std::string> offscreen{{"QT_QPA_PLATFORM", "offscreen"}, {"QT_SCALE_FACTOR", ""}};
  const std::map<std::string, std::string> screen{{"QT_QPA_PLATFORM", "xcb"}, {"QT_SCALE_FACTOR", ""}};
  const std::string screenName = onDisplay ? std::string("display ") + display : "";

  std::fprintf(stderr, "walkgraph-bench: step, repaint and speed 0 loops…\n");
  const Figures micro = RunPart("--micro", offscreen);
  std::map<std::string, std::string> doubled = offscreen;
  doubled["QT_SCALE_FACTOR"] = "2";
  const Figures paint2 = RunPart("--paint", doubled);
  std::fprintf(stderr, "walkgraph-bench: start-up and memory…\n");
  const StartUp startOffscreen = MeasureStartUp(offscreen);
  const StartUp startScreen = onDisplay ? MeasureStartUp(screen) : StartUp{};
  std::fprintf(stderr, "walkgraph-bench: runs at 1, 5, 20 and 50 ms (about 40 s each window)…\n");
  const Figures pacingOffscreen = RunPart("--pacing", offscreen);
  const Figures pacingScreen = onDisplay ? RunPart("--pacing", screen) : Figures{};

  std::printf("Machine: %u cores, %s; Qt %s\n\n", std::thread::hardware_concurrency(), CpuModel().c_str(), qVersion());
  std::printf("| figure | measured | reference | ratio | goal | |\n");
  std::printf("|---|---|---|---|---|---|\n");
  PacingRows(pacingOffscreen, "offscreen");
  if (onDisplay) PacingRows(pacingScreen, screenName);
  TimeRow("one step, views attached", micro.at("bench.StepWithViews"), 5e-6, "µs", 1e6);
  TimeRow("one step, model only", micro.at("bench.StepWithoutViews"), 5e-6, "µs", 1e6);
  TimeRow("whole-window repaint, ratio 1", micro.at("bench.Paint"), 1e-3, "ms", 1e3);
  TimeRow("whole-window repaint, ratio 2", paint2.at("bench.Paint"), 3e-3, "ms", 1e3);
  TimeRow("run at speed 0 with its final paint", micro.at("bench.SpeedZero"), 2e-3, "ms", 1e3);
  StartUpRows(startOffscreen, "offscreen");
  if (onDisplay) StartUpRows(startScreen, screenName);
  if (!onDisplay) std::printf("\nNo display (DISPLAY unset): the rows on a display were left out.\n");
  return 0;
}

}  // namespace
}  // namespace wg::bench

int main(int argc, char* argv[]) {
  if (argc == 2 && std::strcmp(argv[1], "--pacing") == 0) return wg::bench::PacingPart(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "--micro") == 0) return wg::bench::MicroPart(argc, argv, false);
  if (argc == 2 && std::strcmp(argv[1], "--paint") == 0) return wg::bench::MicroPart(argc, argv, true);
  if (argc != 1) {
    std::fprintf(stderr, "usage: walkgraph-bench\n");
    return 2;
  }
  return wg::bench::Launcher();
}
