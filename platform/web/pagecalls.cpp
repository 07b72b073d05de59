// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/pagecalls.h"

#include <emscripten.h>

#include <cstdlib>

namespace wg::web::page {
namespace {

// clang-format off
EM_JS(void, JsBegin, (float w, float h, int back), { WG.Begin(w, h, back); });
// The text is turned into a JavaScript string at each call, so measuring has a cost that grows
// with the text.
EM_JS(float, JsMeasure, (const char* text, float px, int stretch), { return WG.Measure(UTF8ToString(text), px, stretch); });
EM_JS(float, JsLineHeight, (float px), { return WG.LineHeight(px); });
EM_JS(float, JsScale, (), { return WG.Scale(); });
// `out` is a byte address, while HEAPF64 is indexed in doubles, hence the shift by 3. The caller
// provides room for two doubles, aligned to 8 bytes.
EM_JS(void, JsViewport, (double* out), {
  const v = WG.Viewport();
  HEAPF64[out >> 3] = v[0];
  HEAPF64[(out >> 3) + 1] = v[1];
});
EM_JS(void, JsShow, (double scale, int left, int top), { WG.Show(scale, left, top); });
EM_JS(void, JsClip, (float x, float y, float w, float h), { WG.Clip(x, y, w, h); });
EM_JS(void, JsUnclip, (), { WG.Unclip(); });
EM_JS(void, JsFill, (float x, float y, float w, float h, int c), { WG.Fill(x, y, w, h, c); });
EM_JS(void, JsLine, (float x1, float y1, float x2, float y2, int c, float w, int dashed), {
  WG.Line(x1, y1, x2, y2, c, w, dashed !== 0);
});
EM_JS(void, JsEllipse, (float x, float y, float d, int border, int fill), { WG.Ellipse(x, y, d, border, fill); });
EM_JS(void, JsRect, (float x, float y, float w, float h, int c), { WG.Rect(x, y, w, h, c); });
EM_JS(void, JsText, (float x, float top, const char* text, float px, int bold, int stretch, int c), {
  WG.Text(x, top, UTF8ToString(text), px, bold !== 0, stretch, c);
});
EM_JS(void, JsImage, (const char* res, float x, float y, float w, float h), { WG.Image(UTF8ToString(res), x, y, w, h); });
EM_JS(void, JsSunken, (float x, float y, float w, float h), { WG.Sunken(x, y, w, h); });
EM_JS(void, JsCanvasBox, (float x, float y, float w, float h), { WG.CanvasBox(x, y, w, h); });
EM_JS(void, JsLayerFit, (), { WG.LayerFit(); });
EM_JS(void, JsLayerWipe, (), { WG.LayerWipe(); });
EM_JS(void, JsLayerLine, (float x1, float y1, float x2, float y2, int c, float w), { WG.LayerLine(x1, y1, x2, y2, c, w); });
EM_JS(void, JsLayer, (float x, float y, float w, float h), { WG.Layer(x, y, w, h); });
// The five step calls go to WGSteps, which knows a step by the id the program gives it. KeepBefore
// takes no id, as it comes before there is a step to name.
EM_JS(void, JsKeepBeforeStroke, (), { WGSteps.KeepBefore(); });
EM_JS(int, JsKeepStroke, (int id, float x, float y, float w, float h), { return WGSteps.Stroke(id, x, y, w, h); });
EM_JS(int, JsKeepWipe, (int id), { return WGSteps.Wipe(id); });
EM_JS(void, JsApplyStep, (int id, int after), { WGSteps.Apply(id, after !== 0); });
EM_JS(void, JsForgetStep, (int id), { WGSteps.Forget(id); });
// The slot is named at Begin alone; End closes whichever was begun, so the two calls belong in
// pairs.
EM_JS(void, JsKeepBegin, (int slot), { WGKept.Begin(slot); });
EM_JS(void, JsKeepEnd, (), { WGKept.End(); });
EM_JS(int, JsKept, (int slot, float x, float y, float w, float h), { return WGKept.Copy(slot, x, y, w, h); });
// These go to WGKeep, a different object from the WGKept of the slots above, though the names
// differ by one letter.
EM_JS(void, JsPictureBegin, (float ratio), { WGKeep.PictureBegin(ratio); });
EM_JS(void, JsPictureEnd, (), { WGKeep.PictureEnd(); });
// The points are x and y in turn, so `count` points are 2 * count floats: 3 points at address 4096
// are the elements 1024 to 1029. subarray gives a view of the program's memory and no copy, so it
// must not be held after the call.
EM_JS(void, JsTraceRun, (const float* points, int count, int c, float w, int faint), {
  WG.TraceRun(HEAPF32.subarray(points >> 2, (points >> 2) + 2 * count), c, w, faint !== 0);
});
EM_JS(void, JsMake, (int id, int kind, int parent, const char* name), { WG.Make(id, kind, parent, UTF8ToString(name)); });
EM_JS(void, JsPlace, (int id, float x, float y, float w, float h, int visible), { WG.Place(id, x, y, w, h, visible !== 0); });
EM_JS(void, JsSync, (int id, const char* text, int back, float px, int bold, int stretch, int flag, int align), {
  WG.Sync(id, UTF8ToString(text), back, px, bold !== 0, stretch, flag, align);
});
EM_JS(void, JsItems, (int id, const char* items), { WG.Items(id, UTF8ToString(items)); });
EM_JS(void, JsName, (int id, const char* name, const char* description), {
  WG.Name(id, UTF8ToString(name), UTF8ToString(description));
});
EM_JS(void, JsTabOrder, (int id, int place), { WG.TabOrder(id, place); });
EM_JS(void, JsEnd, (), { WG.End(); });
// The input's numbers go to `out`; its text, if any, comes back as a string
// the caller frees.
EM_JS(char*, JsTake, (float* out), {
  const item = WG.Take();
  if (item === null) {
    // Kind 0 tells the program that no input waits. The other five numbers are left as the caller
    // set them.
    HEAPF32[out >> 2] = 0;
    // Zero arrives in C++ as a null pointer, which means no text; an input of six items without a
    // seventh returns the same.
    return 0;
  }
  for (let i = 0; i < 6; ++i) HEAPF32[(out >> 2) + i] = item[i];
  if (item.length < 7) return 0;
  const size = lengthBytesUTF8(item[6]) + 1;
  const text = _malloc(size);
  stringToUTF8(item[6], text, size);
  return text;
});
// The C++ call stack is suspended until the promise settles, and the browser's event loop runs
// meanwhile. Page handlers can therefore run in the middle of whatever C++ code called Wait, and
// the build needs Emscripten's support for suspending.
EM_ASYNC_JS(void, JsWait, (double ms), { await WG.Wait(ms); });
// clang-format on

int Color(Rgb c) { return static_cast<int>(c & 0xFFFFFF); }

}  // namespace

// Colours pass through Color, which keeps the low 24 bits and so gives the page a number that is
// never negative.
void Begin(float width, float height, Rgb back) { JsBegin(width, height, Color(back)); }
float Measure(const std::string& text, float px, int stretch) { return JsMeasure(text.c_str(), px, stretch); }
float LineHeight(float px) { return JsLineHeight(px); }
float Scale() { return JsScale(); }
void Viewport(double& width, double& height) {
  // Starts at zero and is filled by the page through the pointer; the references are set only
  // after the call has returned.
  double size[2] = {};
  JsViewport(size);
  width = size[0];
  height = size[1];
}
void Show(double scale, int left, int top) { JsShow(scale, left, top); }
void Clip(float x, float y, float w, float h) { JsClip(x, y, w, h); }
void Unclip() { JsUnclip(); }
void Fill(float x, float y, float w, float h, Rgb color) { JsFill(x, y, w, h, Color(color)); }
void Line(float x1, float y1, float x2, float y2, Rgb color, float width, bool dashed) {
  JsLine(x1, y1, x2, y2, Color(color), width, dashed ? 1 : 0);
}
// Unlike the other drawing calls, border and fill are plain ints that go through unmasked, so
// values outside the 24 bits of a colour reach the page as they are.
void Ellipse(float x, float y, float diameter, int border, int fill) { JsEllipse(x, y, diameter, border, fill); }
void Rect(float x, float y, float w, float h, Rgb border) { JsRect(x, y, w, h, Color(border)); }
void Text(float x, float top, const std::string& text, FontStyle font, int stretch, Rgb color) {
  JsText(x, top, text.c_str(), font.Px, font.Bold ? 1 : 0, stretch, Color(color));
}
void Image(const std::string& resource, float x, float y, float w, float h) { JsImage(resource.c_str(), x, y, w, h); }
void Sunken(float x, float y, float w, float h) { JsSunken(x, y, w, h); }
void CanvasBox(float x, float y, float w, float h) { JsCanvasBox(x, y, w, h); }
void LayerFit() { JsLayerFit(); }
void LayerWipe() { JsLayerWipe(); }
void LayerLine(float x1, float y1, float x2, float y2, Rgb color, float width) {
  JsLayerLine(x1, y1, x2, y2, Color(color), width);
}
void Layer(float x, float y, float w, float h) { JsLayer(x, y, w, h); }
void KeepBeforeStroke() { JsKeepBeforeStroke(); }
// The int is the page's own answer, handed on untouched, as in KeepWipe.
int KeepStroke(int id, float x, float y, float w, float h) { return JsKeepStroke(id, x, y, w, h); }
int KeepWipe(int id) { return JsKeepWipe(id); }
void ApplyStep(int id, bool after) { JsApplyStep(id, after ? 1 : 0); }
void ForgetStep(int id) { JsForgetStep(id); }
void KeepBegin(int slot) { JsKeepBegin(slot); }
void KeepEnd() { JsKeepEnd(); }
// Any answer but 0 counts as true.
bool Kept(int slot, float x, float y, float w, float h) { return JsKept(slot, x, y, w, h) != 0; }
void PictureBegin(float ratio) { JsPictureBegin(ratio); }
void PictureEnd() { JsPictureEnd(); }
// `points` must hold 2 * count floats and stay in place during the call; nothing is copied on the
// way.
void TraceRun(const float* points, int count, Rgb color, float width, bool faint) {
  JsTraceRun(points, count, Color(color), width, faint ? 1 : 0);
}
void Make(int id, ElementKind kind, int parent, const std::string& name) {
  // The kind crosses as its bare number, so the values of ElementKind and the page's reading of
  // them must change together.
  JsMake(id, static_cast<int>(kind), parent, name.c_str());
}
void Place(int id, float x, float y, float w, float h, bool visible) { JsPlace(id, x, y, w, h, visible ? 1 : 0); }
// The font is taken apart into size and weight, as a struct cannot cross; `flag` and `align` go
// through as plain numbers.
void Sync(int id, const std::string& text, Rgb back, FontStyle font, int stretch, int flag, int align) {
  JsSync(id, text.c_str(), Color(back), font.Px, font.Bold ? 1 : 0, stretch, flag, align);
}
void Items(int id, const std::string& items) { JsItems(id, items.c_str()); }
void Name(int id, const std::string& name, const std::string& description) {
  JsName(id, name.c_str(), description.c_str());
}
void TabOrder(int id, int place) { JsTabOrder(id, place); }
void End() { JsEnd(); }

Input Take() {
  // The zeros matter: on an empty queue the page writes the first number alone, and the rest is
  // read below all the same.
  float numbers[6] = {};
  char* text = JsTake(numbers);
  Input input;
  // Everything numeric crosses as a 32-bit float, which holds whole numbers exactly up to
  // 16,777,216; kinds and element ids have to stay within that.
  input.Kind = static_cast<int>(numbers[0]);
  input.Element = static_cast<int>(numbers[1]);
  input.A = numbers[2];
  input.B = numbers[3];
  input.C = numbers[4];
  input.D = numbers[5];
  // Null means the input carries no text, and Text keeps its default. Otherwise the text is copied
  // before the buffer from JsTake is freed.
  if (text != nullptr) {
    input.Text = text;
    std::free(text);
  }
  return input;
}

// Returns once the page's wait has settled. State that page handlers can reach may have changed by
// then, so callers should read it afresh.
void Wait(double ms) { JsWait(ms); }

}  // namespace wg::web::page
