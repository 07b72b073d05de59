// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/editorcalls.h"

#include <emscripten.h>

#include <cstdlib>

namespace wg::web::editor {
namespace {

// clang-format off
// The fields are parted by the unit separator, which no field holds.
EM_JS(void, JsTop, (const char* fields), { WGEditor.Top(UTF8ToString(fields).split(String.fromCharCode(31))); });
// UTF8ToString makes a JavaScript string of its own during the call, so the C++ strings behind
// these pointers need to live no longer than that.
EM_JS(void, JsWalker, (const char* name, int from, const char* start), {
  WGEditor.Walker(UTF8ToString(name), from, UTF8ToString(start));
});
// Truth values cross as 0 or 1 and are compared with 0 here, so that the page gets real booleans.
EM_JS(void, JsLeg, (int rest, const char* speed, int byMetres, const char* amount, int way), {
  WGEditor.Leg(rest !== 0, UTF8ToString(speed), byMetres !== 0, UTF8ToString(amount), way);
});
EM_JS(void, JsBuilt, (int kind, int walker, int leg), { WGEditor.Built(kind, walker, leg); });
EM_JS(void, JsFault, (int kind, int walker, int leg, const char* fault), {
  WGEditor.Fault(kind, walker, leg, UTF8ToString(fault));
});
EM_JS(void, JsFocus, (int kind, int walker, int leg), { WGEditor.Focus(kind, walker, leg); });
EM_JS(void, JsStatus, (const char* line), { WGEditor.Status(UTF8ToString(line)); });
EM_JS(void, JsDownload, (const char* name, const char* text), {
  WGEditor.Download(UTF8ToString(name), UTF8ToString(text));
});
// Returns a buffer from the program's own heap, which the caller must free. lengthBytesUTF8 leaves
// out the closing zero, hence the 1 added.
EM_JS(char*, JsAddress, (), {
  const text = WGEditor.Address();
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(void, JsShowLink, (const char* link, int size, const char* modules, const char* why), {
  WGEditor.ShowLink(UTF8ToString(link), size, UTF8ToString(modules), UTF8ToString(why));
});
EM_JS(void, JsClosed, (), { WGEditor.Closed(); });
// clang-format on

}  // namespace

void Top(const std::vector<std::string>& fields) {
  std::string parted;
  // The separator goes before every field but the first, so an empty field keeps its place: "a",
  // "" and "b" become "a", two separators and "b". The page tells fields apart by position alone.
  for (std::size_t i = 0; i < fields.size(); ++i) parted += (i > 0 ? "\x1f" : "") + fields[i];
  JsTop(parted.c_str());
}
void Walker(const std::string& name, int from, const std::string& start) { JsWalker(name.c_str(), from, start.c_str()); }
void Leg(bool rest, const std::string& speed, bool byMetres, const std::string& amount, int way) {
  JsLeg(rest ? 1 : 0, speed.c_str(), byMetres ? 1 : 0, amount.c_str(), way);
}
void Built(int kind, int walker, int leg) { JsBuilt(kind, walker, leg); }
void Fault(int kind, int walker, int leg, const std::string& fault) { JsFault(kind, walker, leg, fault.c_str()); }
void Focus(int kind, int walker, int leg) { JsFocus(kind, walker, leg); }
void Status(const std::string& line) { JsStatus(line.c_str()); }
void Download(const std::string& name, const std::string& text) { JsDownload(name.c_str(), text.c_str()); }
std::string Address() {
  // The buffer belongs to this function: it is copied into the string first and then freed,
  // std::free being the counterpart of the _malloc in JsAddress.
  char* text = JsAddress();
  std::string address(text);
  std::free(text);
  return address;
}
// With no code to show, `why` carries the reason; all four values are passed on in either case,
// and the page tells the cases apart.
void ShowLink(const std::string& link, int size, const std::string& modules, const std::string& why) {
  JsShowLink(link.c_str(), size, modules.c_str(), why.c_str());
}
void Closed() { JsClosed(); }

}  // namespace wg::web::editor
