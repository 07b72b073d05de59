// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/problemcalls.h"

#include <emscripten.h>

#include <cstdlib>

namespace wg::web::problems {
namespace {

// clang-format off
EM_JS(char*, JsProblemFragment, (), {
  const text = WGProblems.Fragment();
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(void, JsProblemLimit, (double bytes), { WGProblems.Limit(bytes); });
// The file's name and bytes go to `name` and `bytes` for the caller to free;
// its size to `size`. Answers the bytes' count, -1 where they could not be
// read and -2 where no file waits.
EM_JS(int, JsTakeFile, (char** name, char** bytes, double* size), {
  const file = WGProblems.Take();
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
EM_JS(void, JsProblemFault, (const char* line), { WGProblems.Fault(UTF8ToString(line)); });
EM_JS(void, JsProblemTitle, (const char* title), { WGProblems.Title(UTF8ToString(title)); });
// clang-format on

}  // namespace

std::string Fragment() {
  char* text = JsProblemFragment();
  std::string fragment(text);
  std::free(text);
  return fragment;
}

void Limit(std::size_t bytes) { JsProblemLimit(static_cast<double>(bytes)); }

std::optional<ReadFile> Take() {
  char* name = nullptr;
  char* bytes = nullptr;
  double size = 0;
  const int count = JsTakeFile(&name, &bytes, &size);
  if (count == -2) return std::nullopt;
  ReadFile file;
  file.Name = name;
  std::free(name);
  file.Size = static_cast<std::uintmax_t>(size);
  if (count >= 0) {
    file.Head = std::string(bytes, static_cast<std::size_t>(count));
    std::free(bytes);
  }
  return file;
}

void Fault(const std::string& line) { JsProblemFault(line.c_str()); }
void Title(const std::string& title) { JsProblemTitle(title.c_str()); }

}  // namespace wg::web::problems
