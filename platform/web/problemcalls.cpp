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
EM_JS(void, JsProblemFault, (const char* line), { WGProblems.Fault(UTF8ToString(line)); });
EM_JS(void, JsProblemTitle, (const char* title), { WGProblems.Title(UTF8ToString(title)); });
// clang-format on

}  // namespace

std::string Fragment() {
  // The script allocates this buffer with _malloc and hands it over, so it is this function's to
  // free.
  char* text = JsProblemFragment();
  std::string fragment(text);
  // Only after the copy above, which reads the buffer up to its closing zero.
  std::free(text);
  return fragment;
}

void Limit(std::size_t bytes) { JsProblemLimit(static_cast<double>(bytes)); }

// A file whose bytes could not be read still comes back, with its name and size but no Head;
// nullopt means only that none waits.
std::optional<ReadFile> Take() { return TakePicked(PickedBy::Problems); }

void Fault(const std::string& line) { JsProblemFault(line.c_str()); }
void Title(const std::string& title) { JsProblemTitle(title.c_str()); }

}  // namespace wg::web::problems
