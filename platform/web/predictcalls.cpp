// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/predictcalls.h"

#include <emscripten.h>

#include <cstdlib>

namespace wg::web::predict {
namespace {

// clang-format off
EM_JS(void, JsPredictState, (int on, const char* walkers, int chosen), {
  WGPredict.State(on !== 0, UTF8ToString(walkers), chosen);
});
EM_JS(void, JsPredictLines, (const char* lines, float x, float y, float w, float h), {
  WGPredict.Lines(UTF8ToString(lines), x, y, w, h);
});
EM_JS(void, JsPredictDownload, (const char* name, const char* text), {
  WGPredict.Download(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, JsPredictLimit, (double bytes), { WGPredict.Limit(bytes); });
// As the problems' file: the name and bytes for the caller to free, the
// bytes' count answered, -1 where they could not be read, -2 where none waits.
EM_JS(int, JsPredictTake, (char** name, char** bytes, double* size), {
  const file = WGPredict.Take();
  if (file === null) return -2;
  const length = lengthBytesUTF8(file.name) + 1;
  const text = _malloc(length);
  stringToUTF8(file.name, text, length);
  HEAPU32[name >> 2] = text;
  HEAPF64[size >> 3] = file.size;
  if (file.bytes === null) return -1;
  const head = _malloc(Math.max(1, file.bytes.length));
  HEAPU8.set(file.bytes, head);
  HEAPU32[bytes >> 2] = head;
  return file.bytes.length;
});
EM_JS(void, JsPredictFault, (const char* line), { WGPredict.Fault(UTF8ToString(line)); });
// clang-format on

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

void State(bool on, const std::vector<std::string>& walkers, int chosen) {
  JsPredictState(on ? 1 : 0, Joined(walkers).c_str(), chosen);
}

void Lines(const std::vector<std::string>& lines, float x, float y, float w, float h) {
  JsPredictLines(Joined(lines).c_str(), x, y, w, h);
}

void Download(const std::string& name, const std::string& text) { JsPredictDownload(name.c_str(), text.c_str()); }

void Limit(std::size_t bytes) { JsPredictLimit(static_cast<double>(bytes)); }

std::optional<problems::ReadFile> Take() {
  char* name = nullptr;
  char* bytes = nullptr;
  double size = 0;
  const int count = JsPredictTake(&name, &bytes, &size);
  if (count == -2) return std::nullopt;
  problems::ReadFile file;
  file.Name = name;
  std::free(name);
  file.Size = static_cast<std::uintmax_t>(size);
  if (count >= 0) {
    file.Head = std::string(bytes, static_cast<std::size_t>(count));
    std::free(bytes);
  }
  return file;
}

void Fault(const std::string& line) { JsPredictFault(line.c_str()); }

}  // namespace wg::web::predict
