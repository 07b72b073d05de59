// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/predictionfile.h"

#include "model/readfault.h"
#include "model/tomlplusplus.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

#include "model/timeline.h"

namespace wg::model {
namespace {

using reading::Fail;
using reading::Fault;
using reading::Quoted;

// A number as the messages show it, whatever the locale, below 1 with its
// leading zero.
std::string Shown(double value) { return PlainNumber(value); }

// The reference points into the table, so it holds only while root lives. A missing key has no
// place of its own and is reported at the table's, a wrong type at the value's.
const std::string& Text(const toml::table& root, std::string_view key) {
  const toml::node* node = root.get(key);
  if (node == nullptr) Fail(root.source().begin, "予想のファイルに" + Quoted(key) + "がありません");
  const auto* text = node->as_string();
  if (text == nullptr) Fail(node->source().begin, Quoted(key) + "は文字列（\"…\"）で書いてください");
  return text->get();
}

// TOML keeps 5 and 5.0 as different types and both are taken. inf and nan are refused here, since
// a nan would pass both range checks in Read.
double Number(const toml::node& node) {
  if (const auto* i = node.as_integer()) return static_cast<double>(i->get());
  if (const auto* f = node.as_floating_point(); f != nullptr && std::isfinite(f->get())) return f->get();
  Fail(node.source().begin, "点の分とmは数で書いてください");
}

PredictionRead Read(const toml::table& root, const Schedule& schedule) {
  for (const auto& [key, node] : root)
    if (key.str() != "title" && key.str() != "walker" && key.str() != "points")
      Fail(key.source().begin, "知らないキーです: " + Quoted(key.str()));
  const Problem& problem = schedule.Of();
  const std::string& title = Text(root, "title");
  if (title != problem.Title)
    Fail(root.get("title")->source().begin,
         "ほかの問題の予想です: " + Quoted(title) + "（いまの問題は" + Quoted(problem.Title) + "）");
  const std::string& name = Text(root, "walker");
  PredictionRead read;
  // The loop runs to the end, so of two walkers with the same name the later index stands. -1
  // still means no match for the check below.
  for (int w = 0; w < schedule.Walkers(); ++w)
    if (problem.Walkers[static_cast<std::size_t>(w)].Name == name) read.Walker = w;
  if (read.Walker < 0) Fail(root.get("walker")->source().begin, "この問題に" + Quoted(name) + "はいません");
  const toml::node* points = root.get("points");
  if (points == nullptr) Fail(root.source().begin, "予想のファイルに" + Quoted("points") + "がありません");
  const toml::array* list = points->as_array();
  if (list == nullptr) Fail(points->source().begin, Quoted("points") + "は [[分, m], …] の配列で書いてください");
  Prediction prediction(schedule.FirstStep());
  for (const toml::node& point : *list) {
    const toml::array* pair = point.as_array();
    if (pair == nullptr || pair->size() != 2) Fail(point.source().begin, "点は [分, m] の二つの数で書いてください");
    const double minutes = Number(*pair->get(0));
    const double metres = Number(*pair->get(1));
    // Times fall on tenths of a minute: 2.54 gives 25.4 and so moment 25, and -0.04 rounds to zero
    // and is taken as moment 0.
    const double tenths = std::round(minutes * 10);
    // Compared as a double, before the cast, so that a huge time never reaches the conversion to
    // int. Both ends of the axis are allowed.
    if (tenths < 0 || tenths > schedule.FirstStep())
      Fail(point.source().begin, "時間の軸の外の点です（" + Shown(minutes) + " 分）");
    if (metres < 0 || metres > problem.Length)
      Fail(point.source().begin, "道の外の点です（" + Shown(metres) + " m）");
    prediction.Set(static_cast<int>(tenths), metres);
  }
  read.Read = std::move(prediction);
  return read;
}

std::string Where(const std::string& name, const toml::source_position& at) {
  std::string where = name;
  if (at.line > 0) where += ":" + std::to_string(at.line);
  if (at.column > 0) where += ":" + std::to_string(at.column);
  return where;
}

PredictionRead Refused(std::string fault) {
  PredictionRead read;
  // The cast matters: where char is signed, the bytes of Japanese text are negative and would all
  // turn into spaces.
  for (char& c : fault)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  read.Fault = std::move(fault);
  return read;
}

}  // namespace

PredictionRead ParsePrediction(std::string_view text, const std::string& name, const Schedule& schedule) {
  if (text.size() > MaxPredictionBytes) return Refused(name + ": ファイルが大きすぎます");
  try {
    // The parsed table is a temporary that lives until Read has returned, which covers the
    // references Read holds into it.
    return Read(toml::parse(text, name), schedule);
  } catch (const toml::parse_error& error) {
    return Refused(Where(name, error.source().begin) + ": TOMLとして読めません（" + std::string(error.description()) +
                   "）");
  } catch (const Fault& fault) {
    return Refused(Where(name, fault.At) + ": " + fault.Message);
  } catch (const TomlAssertion&) {
    return Refused(name + ": TOMLとして読めません");
  }
}

PredictionRead ReadPredictionFile(const std::string& path, const Schedule& schedule) {
  std::error_code error;
  // A missing path passes this test and is refused at the opening below; the error_code forms keep
  // both questions from throwing.
  if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
    return Refused(path + ": ファイルではありません");
  std::ifstream file(path, std::ios::binary);
  if (!file) return Refused(path + ": ファイルを開けません");
  // One byte more than the limit lets ParsePrediction see that a file is too large without all of
  // it being read.
  std::string text(MaxPredictionBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  // A file shorter than the buffer sets the end and fail bits as a matter of course, so only bad()
  // tells a real read error.
  if (file.bad()) return Refused(path + ": ファイルを読めません");
  return ParsePrediction(text, path, schedule);
}

}  // namespace wg::model
