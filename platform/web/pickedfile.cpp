// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/pickedfile.h"

#include <emscripten.h>

#include <cstdlib>

namespace wg::web {
namespace {

// The file's name and bytes go to `name` and `bytes` for the caller to free;
// its size to `size`. Answers the bytes' count, -1 where they could not be
// read and -2 where no file waits.
// clang-format off
EM_JS(int, JsTakePicked, (int predictions, char** name, char** bytes, double* size), {
  const file = (predictions !== 0 ? WGPredict : WGProblems).Take();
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
// clang-format on

}  // namespace

std::optional<ReadFile> TakePicked(PickedBy by) {
  char* name = nullptr;
  char* bytes = nullptr;
  double size = 0;
  const int count = JsTakePicked(by == PickedBy::Predictions ? 1 : 0, &name, &bytes, &size);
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

}  // namespace wg::web
