// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/predictcalls.h"

#include <emscripten.h>

namespace wg::web::predict {
namespace {

// clang-format off
EM_JS(void, JsPredictState, (int on, const char* walkers, int chosen), {
  WGPredict.State(on !== 0, UTF8ToString(walkers), chosen);
});
// UTF8ToString copies the bytes up to the first zero into a JavaScript string, so the page may
// keep the lines after the caller's buffer is gone.
EM_JS(void, JsPredictLines, (const char* lines, float x, float y, float w, float h), {
  WGPredict.Lines(UTF8ToString(lines), x, y, w, h);
});
EM_JS(void, JsPredictDownload, (const char* name, const char* text), {
  WGPredict.Download(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, JsPredictLimit, (double bytes), { WGPredict.Limit(bytes); });
EM_JS(void, JsPredictFault, (const char* line), { WGPredict.Fault(UTF8ToString(line)); });
// clang-format on

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // The break goes in front of a line, and only once there is text, so "a" and "b" give "a\nb"
  // with none at the end; an empty list gives an empty string.
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

void State(bool on, const std::vector<std::string>& walkers, int chosen) {
  // The joined string is a temporary that lives until this whole statement ends, so its pointer
  // holds throughout the call.
  JsPredictState(on ? 1 : 0, Joined(walkers).c_str(), chosen);
}

void Lines(const std::vector<std::string>& lines, float x, float y, float w, float h) {
  JsPredictLines(Joined(lines).c_str(), x, y, w, h);
}

void Download(const std::string& name, const std::string& text) { JsPredictDownload(name.c_str(), text.c_str()); }

// A double holds whole numbers exactly up to 2^53.
void Limit(std::size_t bytes) { JsPredictLimit(static_cast<double>(bytes)); }

std::optional<ReadFile> Take() { return TakePicked(PickedBy::Predictions); }

void Fault(const std::string& line) { JsPredictFault(line.c_str()); }

}  // namespace wg::web::predict
