// SPDX-License-Identifier: GPL-3.0-or-later
// walkgraph-bench: the program's performance record. Run without arguments
// it starts each part in a process of its own and prints one markdown table,
// every figure beside the reference measured in the same run. The parts' own
// switches are for those child processes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QtGlobal>

#include "bench/childprocess.h"
#include "bench/median.h"
#include "bench/parts.h"

namespace wg::bench {
namespace {

// Depending on the switches, main either runs one part in this process or becomes the launcher.
// The launcher starts children through RunPart and Launch, which turn their output into Figures,
// maps from a figure's name to its value. Alternate collects these as samples per program,
// MedianOf reduces them to one number and the Row functions print it. All measuring is done before
// the first line of the table, and progress goes to stderr, so stdout carries nothing but the
// report. A child that fails ends the launcher with status 1.
constexpr int Steps = 501;

// Start-up rounds are short, so there are more of them (7, or as many as
// WALKGRAPH_BENCH_STARTUP_ROUNDS says).
int StartUpRounds() {
  const char* text = std::getenv("WALKGRAPH_BENCH_STARTUP_ROUNDS");
  // atoi gives 0 for text that is not a number, which max raises to 1, so a malformed setting
  // means one round and not the default.
  return text != nullptr ? std::max(std::atoi(text), 1) : 7;
}
// The label of the rescale row spells this number out and has to change with it.
constexpr int ManySegments = 100'000;

using Figures = std::map<std::string, double>;
using Environment = std::map<std::string, std::string>;

// Resolves the running executable through Linux's /proc, so the programs started must lie in the
// same directory, whatever the working directory is.
std::filesystem::path Here() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// Expects pairs of a name and a number, such as "edit 0.5" and "click 0.7". Reading stops at the
// first pair that does not parse and drops what follows; a repeated name keeps its last value.
Figures Parse(const std::string& output) {
  Figures figures;
  std::istringstream lines(output);
  std::string key;
  double value = 0;
  while (lines >> key >> value) figures[key] = value;
  return figures;
}

// Runs this same executable again with a part's switch. `args` must not be empty, as its first
// entry names the part in the error message.
Figures RunPart(const std::vector<std::string>& args, const Environment& environment) {
  std::vector<std::string> argv{(Here() / "walkgraph-bench").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  const ChildProcess::Result result = ChildProcess::Run(argv, environment);
  // The exit status has a meaning only for a child that ended normally, so WIFEXITED is tested
  // first; one killed by a signal counts as failed.
  if (!WIFEXITED(result.status) || WEXITSTATUS(result.status) != 0) {
    std::fprintf(stderr, "walkgraph-bench: the part %s failed\n", args.front().c_str());
    std::exit(1);
  }
  return Parse(result.output);
}

// Runs each of `programs` `rounds` times, alternating, the first one
// changing every round so that a machine getting busier or quieter weighs on
// all alike. Gives each program's samples.
std::vector<std::vector<Figures>> Alternate(const std::vector<std::function<Figures()>>& programs, int rounds) {
  std::vector<std::vector<Figures>> samples(programs.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t turn = 0; turn < programs.size(); ++turn) {
      // With three programs the rounds run 0 1 2, then 1 2 0, then 2 0 1. Samples are filed under
      // `which`, not `turn`, so callers can index the result in the order they passed the
      // programs.
      const std::size_t which = (turn + static_cast<std::size_t>(round)) % programs.size();
      samples[which].push_back(programs[which]());
    }
  }
  return samples;
}

// Works `value` out for each sample before taking the median, so a quotient of two figures always
// pairs numbers from the same run.
double MedianOf(const std::vector<Figures>& samples, const std::function<double(const Figures&)>& value) {
  std::vector<double> values;
  for (const Figures& f : samples) values.push_back(value(f));
  return Median(values);
}

double MedianOf(const std::vector<Figures>& samples, const std::string& key) {
  // A figure the part did not print makes at() throw, which nothing here catches: the bench ends
  // instead of printing a wrong row.
  return MedianOf(samples, [&](const Figures& f) { return f.at(key); });
}

// Process start to first frame and peak memory of one program.
Figures Launch(const std::string& program, const Environment& environment) {
  const ChildProcess::Result result = ChildProcess::Run({(Here() / program).string()}, environment);
  // The child prints its steady clock in nanoseconds. On Linux that clock is common to all
  // processes, so it can be subtracted from the start time taken here. Empty output reads as 0 and
  // is caught by the comparison with `started`.
  const long long painted = std::atoll(result.output.c_str());
  const long long started =
      std::chrono::duration_cast<std::chrono::nanoseconds>(result.started.time_since_epoch()).count();
  if (!WIFEXITED(result.status) || WEXITSTATUS(result.status) != 0 || painted <= started) {
    std::fprintf(stderr, "walkgraph-bench: %s did not report its first frame\n", program.c_str());
    std::exit(1);
  }
  return {{"ms", static_cast<double>(painted - started) / 1e6}, {"KiB", static_cast<double>(result.peakKiB)}};
}

struct StartUp {
  std::vector<Figures> walkgraph, label, empty;
};

// One unmeasured start of each first fills the file cache.
StartUp MeasureStartUp(const Environment& environment) {
  // The order here fixes which sample list goes into which field of StartUp at the end of the
  // function.
  const std::vector<std::string> programs{"walkgraph-firstframe", "walkgraph-labelwindow", "walkgraph-emptywindow"};
  for (const std::string& program : programs) Launch(program, environment);
  std::vector<std::function<Figures()>> launches;
  // `program` is captured by value because the loop variable is gone when the launches run;
  // `environment` outlives them and is taken by reference.
  for (const std::string& program : programs) launches.push_back([&, program] { return Launch(program, environment); });
  auto samples = Alternate(launches, StartUpRounds());
  return {samples[0], samples[1], samples[2]};
}

std::string CpuModel() {
  std::ifstream info("/proc/cpuinfo");
  std::string line;
  while (std::getline(info, line)) {
    // The value follows the colon and one space, hence + 2.
    if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
  }
  return "unknown";
}

std::string Format(const char* format, double value) {
  // snprintf cuts off anything beyond 95 characters. `format` must take exactly one double.
  char text[96];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// One line of the table. `limit` is the goal on `judged` (the ratio, unless
// the goal is an absolute figure); a row without a limit is for reading only.
void Row(const std::string& figure, const std::string& today, const std::string& measured,
         const std::string& reference, double ratio, const std::string& goal, double judged,
         std::optional<double> limit) {
  // A figure equal to its limit is met: 1.3 against 1.3 passes.
  const char* verdict = !limit ? "—" : judged <= *limit ? "met" : "MISSED";
  std::printf("| %s | %s | %s | %s | %.3f | %s | %s |\n", figure.c_str(), today.c_str(), measured.c_str(),
              reference.c_str(), ratio, goal.c_str(), verdict);
}

void RatioRow(const std::string& figure, const std::string& today, const std::string& measured,
              const std::string& reference, double ratio, double limit) {
  // The ratio is both shown and judged, and the goal's text is made from the limit so that the two
  // cannot drift apart; %g prints 2.0 as "≤ 2".
  Row(figure, today, measured, reference, ratio, Format("≤ %g", limit), ratio, limit);
}

// Every run is P and Q with all six toggles; the walkgraph runs and the
// floor's alternate.
struct RunSeries {
  std::vector<Figures> walkgraph, floor, fullScreen, fast, fromFile;
};

RunSeries MeasureRuns(const Environment& environment, bool withFullScreen, int rounds) {
  // The order matters: the samples are picked out by index below. The full-screen run is added
  // last so that indexes 0 to 3 mean the same with and without it.
  std::vector<std::function<Figures()>> programs{
      [&] { return RunPart({"--run", "20"}, environment); },
      [&] { return RunPart({"--floor", "20"}, environment); },
      [&] { return RunPart({"--run", "5"}, environment); },
      [&] { return RunPart({"--run", "20", "--problem", WALKGRAPH_LAKE_FILE}, environment); },
  };
  if (withFullScreen) programs.push_back([&] { return RunPart({"--run", "20", "--full-screen"}, environment); });
  auto samples = Alternate(programs, rounds);
  RunSeries series{samples[0], samples[1], {}, samples[2], samples[3]};
  // samples[4] exists only if the full-screen run was added; otherwise the field stays empty and
  // must not be read.
  if (withFullScreen) series.fullScreen = samples[4];
  return series;
}

void RunRows(const RunSeries& s, const std::string& where, const char* todayPerStep, const char* todayUse,
             double useLimit, const char* todayPacing20, const char* todayPacing5) {
  // Processor seconds of a whole run over its 501 steps, in milliseconds: 0.501 s gives 1 ms.
  // Steps must match the number of steps the run part really takes, or every per-step and pacing
  // figure is off.
  const double perStep = MedianOf(s.walkgraph, "processor") / Steps * 1e3;
  const double floorPerStep = MedianOf(s.floor, "processor") / Steps * 1e3;
  RatioRow("processor per step, 20 ms, all toggles, layout size, " + where + " ÷ floor", todayPerStep,
           Format("%.3f ms", perStep), Format("floor %.3f ms", floorPerStep), perStep / floorPerStep, 1.3);
  // The same run with the lake problem read from problems/lake.toml: beside
  // the floor as the row above, and beside the built-in problem's run.
  const double filePerStep = MedianOf(s.fromFile, "processor") / Steps * 1e3;
  RatioRow("processor per step, problem from lake.toml, " + where + " ÷ floor", "—", Format("%.3f ms", filePerStep),
           Format("floor %.3f ms", floorPerStep), filePerStep / floorPerStep, 1.3);
  RatioRow("processor per step, problem from lake.toml ÷ built-in, " + where, "—", Format("%.3f ms", filePerStep),
           Format("built-in %.3f ms", perStep), filePerStep / perStep, 1.02);
  // The share of one core a run keeps busy: 0.3507 s of processor time in 10.02 s of wall time is
  // 0.035.
  const double use = MedianOf(s.walkgraph, [](const Figures& f) { return f.at("processor") / f.at("wall"); });
  const double wall = MedianOf(s.walkgraph, "wall");
  // The seconds shown are the median share times the median wall time, so they agree with the
  // ratio beside them but need not equal any single run.
  RatioRow("processor use at 20 ms, " + where, todayUse, Format("%.3f s processor", use * wall),
           Format("%.3f s wall", wall), use, useLimit);
  // 501 steps of 20 ms make 10.02 s, and the limit of 1.007 allows about 10.09 s. At 5 ms the
  // ideal is 2.505 s, and 1.02 allows about 2.555 s.
  const double ideal20 = Steps * 20 / 1000.0;
  RatioRow("pacing at 20 ms, " + where, todayPacing20, Format("%.3f s", wall), Format("501 × 20 ms = %.3f s", ideal20),
           wall / ideal20, 1.007);
  const double fastWall = MedianOf(s.fast, "wall");
  const double ideal5 = Steps * 5 / 1000.0;
  RatioRow("pacing at 5 ms, " + where, todayPacing5, Format("%.3f s", fastWall), Format("501 × 5 ms = %.3f s", ideal5),
           fastWall / ideal5, 1.02);
}

// A start-up figure of walkgraph beside the window with one Japanese label
// (judged) and beside the empty window (for reading): `key` the figure,
// shown in `unit` after dividing by `divisor`.
void FloorRows(const StartUp& s, const std::string& figure, const char* key, const char* unit, double divisor,
               const char* today, double limit) {
  // The ratios use the raw figures; `divisor` changes only what is displayed, such as KiB shown as
  // MiB with 1024.
  const double own = MedianOf(s.walkgraph, key);
  const double label = MedianOf(s.label, key);
  const double empty = MedianOf(s.empty, key);
  RatioRow(figure + " ÷ window with one Japanese label", today, Format(unit, own / divisor),
           "label window " + Format(unit, label / divisor), own / label, limit);
  // Without a limit the verdict is a dash, so the 0 passed as the judged value is not looked at.
  Row(figure + " ÷ empty window", "—", Format(unit, own / divisor), "empty window " + Format(unit, empty / divisor),
      own / empty, "—", 0, std::nullopt);
}

void StartUpRows(const StartUp& s, const std::string& where, const char* today) {
  FloorRows(s, "start-up to first frame, " + where, "ms", "%.1f ms", 1, today, 1.2);
}

void MemoryRows(const StartUp& s, const std::string& where, const char* today) {
  FloorRows(s, "peak memory, " + where, "KiB", "%.1f MiB", 1024, today, 1.1);
}

int Rounds() {
  const char* text = std::getenv("WALKGRAPH_BENCH_ROUNDS");
  const int rounds = text != nullptr ? std::atoi(text) : 3;
  // Zero, negative or unreadable settings still give one round, since a median needs at least one
  // sample.
  return std::max(rounds, 1);
}

// The start-up and memory rows alone, for measuring a change to start-up
// without the runs' minutes.
int StartUpLauncher(const std::string& x, bool onDisplay) {
  // The empty scale factor removes the variable from the child's environment, so a setting in the
  // caller's shell cannot change the size of what is measured.
  const Environment offscreen{{"QT_QPA_PLATFORM", "offscreen"}, {"QT_SCALE_FACTOR", ""}};
  const Environment screen{{"QT_QPA_PLATFORM", "xcb"}, {"QT_SCALE_FACTOR", ""}};
  const StartUp startOffscreen = MeasureStartUp(offscreen);
  // Without a display this stays empty, and the rows that would read it are skipped by the same
  // test below.
  const StartUp startScreen = onDisplay ? MeasureStartUp(screen) : StartUp{};
  std::printf("Machine: %u cores, %s; Qt %s; medians of %d alternating rounds\n\n", std::thread::hardware_concurrency(),
              CpuModel().c_str(), qVersion(), StartUpRounds());
  std::printf("| figure | today | measured now | reference, same run | ratio | goal | |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  StartUpRows(startOffscreen, "offscreen", "1.75");
  if (onDisplay) StartUpRows(startScreen, x, "1.52");
  MemoryRows(startOffscreen, "offscreen", "1.25");
  if (onDisplay) MemoryRows(startScreen, x, "—");
  return 0;
}

int Launcher(bool startUpOnly) {
  const char* display = std::getenv("DISPLAY");
  // A DISPLAY that is set but empty counts as no display.
  const bool onDisplay = display != nullptr && *display != '\0';
  const Environment offscreen{{"QT_QPA_PLATFORM", "offscreen"}, {"QT_SCALE_FACTOR", ""}};
  const Environment screen{{"QT_QPA_PLATFORM", "xcb"}, {"QT_SCALE_FACTOR", ""}};
  const std::string x = onDisplay ? std::string("X display ") + display : "";
  if (startUpOnly) return StartUpLauncher(x, onDisplay);
  const int rounds = Rounds();

  std::fprintf(stderr, "walkgraph-bench: whole-window repaints…\n");
  // The repaint part runs once for each ratio, outside the alternating rounds. It reports its own
  // floor, so figure and reference still come from the same process.
  const Figures paint1 = RunPart({"--paint"}, offscreen);
  // A copy of the offscreen environment, so that the scale of 2 does not reach the parts run
  // later.
  Environment doubled = offscreen;
  doubled["QT_SCALE_FACTOR"] = "2";
  const Figures paint2 = RunPart({"--paint"}, doubled);
  std::fprintf(stderr, "walkgraph-bench: edits in the problem editor…\n");
  // With a single program Alternate simply repeats it, and the samples are at index 0.
  const auto edits = Alternate({[&] { return RunPart({"--edit"}, offscreen); }}, rounds);
  std::fprintf(stderr, "walkgraph-bench: start-up and memory…\n");
  const StartUp startOffscreen = MeasureStartUp(offscreen);
  const StartUp startScreen = onDisplay ? MeasureStartUp(screen) : StartUp{};
  std::fprintf(stderr, "walkgraph-bench: rescales of the drawing…\n");
  // Index 0 is the drawing with one segment and index 1 the one with many; the rescale row at the
  // end relies on this order.
  const auto rescales = Alternate({[&] { return RunPart({"--rescale", "1"}, offscreen); },
                                   [&] { return RunPart({"--rescale", std::to_string(ManySegments)}, offscreen); }},
                                  rounds);
  // The estimate follows from the programs in MeasureRuns: three runs of about 10.02 s and one of
  // 2.505 s make some 32.6 s a round. Adding a run there calls for a new figure here.
  std::fprintf(stderr, "walkgraph-bench: %d rounds of runs offscreen (about %d s)…\n", rounds, rounds * 33);
  const RunSeries runsOffscreen = MeasureRuns(offscreen, false, rounds);
  // Left empty without a display, so each use below has to stay behind `onDisplay`.
  RunSeries runsScreen;
  if (onDisplay) {
    std::fprintf(stderr, "walkgraph-bench: %d rounds of runs on the X display (about %d s)…\n", rounds, rounds * 44);
    runsScreen = MeasureRuns(screen, true, rounds);
  }

  std::printf("Machine: %u cores, %s; Qt %s; medians of %d alternating rounds (start-up: %d)\n\n",
              std::thread::hardware_concurrency(), CpuModel().c_str(), qVersion(), rounds, StartUpRounds());
  std::printf("| figure | today | measured now | reference, same run | ratio | goal | |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  RunRows(runsOffscreen, "offscreen", "2.7", "0.065", 0.035, "1.011", "1.03");
  if (onDisplay) {
    RunRows(runsScreen, x, "2.2", "0.085", 0.045, "1.011", "1.03");
    const double full = MedianOf(runsScreen.fullScreen, "processor");
    const double own = MedianOf(runsScreen.walkgraph, "processor");
    // The screen's size is taken from the first full-screen sample and only labels the row.
    const Figures& size = runsScreen.fullScreen.front();
    RatioRow(Format("processor use full screen %.0f", size.at("width")) + Format(" × %.0f ÷ at layout size, ", size.at("height")) + x,
             "3.9", Format("%.3f s processor", full), Format("layout size %.3f s", own), full / own, 2.0);
  }
  const double floor1 = paint1.at("bench.FloorPaint") * 1e3;
  const double paint1Ms = paint1.at("bench.Paint") * 1e3;
  // The ratio to the floor is for reading; the verdict rests on the milliseconds themselves, which
  // is why Row is called directly and not RatioRow.
  Row("whole-window repaint, ratio 1", "1.4 ms", Format("%.3f ms", paint1Ms), Format("floor %.3f ms", floor1),
      paint1Ms / floor1, "≤ 1 ms", paint1Ms, 1.0);
  const double floor2 = paint2.at("bench.FloorPaint") * 1e3;
  const double paint2Ms = paint2.at("bench.Paint") * 1e3;
  Row("whole-window repaint, ratio 2", "4.6 ms", Format("%.3f ms", paint2Ms), Format("floor %.3f ms", floor2),
      paint2Ms / floor2, "≤ 3 ms", paint2Ms, 3.0);
  const double fullMs = paint1.at("bench.PaintFullScreen") * 1e3;
  // Here the reference is the repaint at layout size, not the floor, so the ratio shows how the
  // cost grows with the area.
  Row("whole-window repaint, 1920 × 1080, ratio 1", "—", Format("%.3f ms", fullMs), Format("layout size %.3f ms", paint1Ms),
      fullMs / paint1Ms, "—", fullMs, std::nullopt);
  // The editor's goal is absolute: the board follows a keystroke within
  // 100 ms; beside it the same picture from "グラフ表示" itself.
  const double edit = MedianOf(edits[0], "edit");
  const double click = MedianOf(edits[0], "click");
  // Judged on the keystroke's milliseconds; the ratio to the button's click carries no goal.
  Row("problem editor: keystroke to the board redrawn, offscreen", "—", Format("%.2f ms", edit),
      Format("グラフ表示 %.2f ms", click), edit / click, "≤ 100 ms", edit, 100);
  StartUpRows(startOffscreen, "offscreen", "1.75");
  if (onDisplay) StartUpRows(startScreen, x, "1.52");
  MemoryRows(startOffscreen, "offscreen", "1.25");
  if (onDisplay) MemoryRows(startScreen, x, "—");
  // The part reports seconds; both figures are turned into milliseconds for display, which leaves
  // their ratio unchanged.
  const double many = MedianOf(rescales[1], "rescale") * 1e3;
  const double one = MedianOf(rescales[0], "rescale") * 1e3;
  RatioRow("rescale after 100,000 pen segments ÷ after one, offscreen", "~14", Format("%.2f ms processor", many),
           Format("after one %.2f ms", one), many / one, 1.5);
  if (!onDisplay) std::printf("\nNo display (DISPLAY unset): the rows on an X display were left out.\n");
  return 0;
}

}  // namespace
}  // namespace wg::bench

int main(int argc, char* argv[]) {
  using namespace wg::bench;
  // Compares argc first, so argv is not read past its end.
  const auto is = [&](int i, const char* flag) { return argc > i && std::strcmp(argv[i], flag) == 0; };
  // The parts make their own application object, which must not see the
  // part's switches.
  int qtArgc = 1;
  // This RunPart is the overload that measures in this process, not the one above that starts a
  // child. Each switch requires an exact argument count, so a missing or extra argument falls
  // through to the usage message and status 2.
  if (argc == 3 && is(1, "--run")) return RunPart(qtArgc, argv, std::atoi(argv[2]), false);
  if (argc == 4 && is(1, "--run") && is(3, "--full-screen")) return RunPart(qtArgc, argv, std::atoi(argv[2]), true);
  if (argc == 5 && is(1, "--run") && is(3, "--problem")) return RunPart(qtArgc, argv, std::atoi(argv[2]), false, argv[4]);
  if (argc == 3 && is(1, "--floor")) return FloorPart(qtArgc, argv, std::atoi(argv[2]));
  if (argc == 3 && is(1, "--rescale")) return RescalePart(qtArgc, argv, std::atoi(argv[2]));
  if (argc == 2 && is(1, "--paint")) return PaintPart(qtArgc, argv);
  if (argc == 2 && is(1, "--edit")) return EditPart(qtArgc, argv);
  if (argc == 2 && is(1, "--start-up")) return Launcher(true);
  if (argc != 1) {
    std::fprintf(stderr, "usage: walkgraph-bench [--start-up]\n");
    return 2;
  }
  return Launcher(false);
}
