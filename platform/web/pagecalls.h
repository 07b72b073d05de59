// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/elements/element.h"

// The page's functions (page/page.js) as the backend calls them. All boxes
// and points are in layout pixels; the page scales them to the viewport.
namespace wg::web::page {

void Begin(float width, float height, Rgb back);
// The width of `text` at `px` pixels, `stretch` percent wide.
float Measure(const std::string& text, float px, int stretch);
float LineHeight(float px);
// Device pixels per layout pixel.
float Scale();
// The viewport's size in its own (CSS) pixels.
void Viewport(double& width, double& height);
// Stands the layout in the viewport at `scale`, its corner at (left, top).
void Show(double scale, int left, int top);

void Clip(float x, float y, float w, float h);
void Unclip();
void Fill(float x, float y, float w, float h, Rgb color);
void Line(float x1, float y1, float x2, float y2, Rgb color, float width, bool dashed);
// `border` and `fill` are -1 where there is none.
void Ellipse(float x, float y, float diameter, int border, int fill);
void Rect(float x, float y, float w, float h, Rgb border);
void Text(float x, float top, const std::string& text, FontStyle font, int stretch, Rgb color);
void Image(const std::string& resource, float x, float y, float w, float h);
void Sunken(float x, float y, float w, float h);

void CanvasBox(float x, float y, float w, float h);
void LayerFit();
void LayerWipe();
void LayerLine(float x1, float y1, float x2, float y2, Rgb color, float width);
void Layer(float x, float y, float w, float h);
// The steps of the drawing (page/layersteps.js): the layer as a stroke
// finds it, the stroke's box of canvas pixels or the layer a wipe takes
// away kept as step `id` (their bytes), put back before or after, dropped.
void KeepBeforeStroke();
int KeepStroke(int id, float x, float y, float w, float h);
int KeepWipe(int id);
void ApplyStep(int id, bool after);
void ForgetStep(int id);
// The board's kept pictures (page/kept.js): painted between KeepBegin and
// KeepEnd at the board's resolution, and a box copied from one onto the
// board; the canvas's is refused while its drawing is not blank.
void KeepBegin(int slot);
void KeepEnd();
bool Kept(int slot, float x, float y, float w, float h);
// A picture of the whole board at `ratio` device pixels per layout pixel
// is painted between these two; the page finishes it with its controls.
void PictureBegin(float ratio);
void PictureEnd();
// A run of a trace: `count` points, x and y by turns, joined with round
// joins; faint at a third of its colour's strength.
void TraceRun(const float* points, int count, Rgb color, float width, bool faint);

void Make(int id, ElementKind kind, int parent, const std::string& name);
void Place(int id, float x, float y, float w, float h, bool visible);
// The caption is drawn in `font`, `stretch` percent wide.
void Sync(int id, const std::string& text, Rgb back, FontStyle font, int stretch, int flag, int align);
// The items one per line.
void Items(int id, const std::string& items);
void Name(int id, const std::string& name, const std::string& description);
// The control's place in the keyboard's order, from 1.
void TabOrder(int id, int place);
void End();

// One queued input: its kind and element, four numbers and maybe a text.
struct Input {
  int Kind = 0;
  int Element = -1;
  float A = 0, B = 0, C = 0, D = 0;
  std::string Text;
};
// A problem (A is 0 for the address's fragment, in Text; 1 for a file the
// page has read); a wake-up with nothing to hand on; a picture of the board
// to keep (saved, copied or printed); an edit in the problem editor (A its
// operation, page/editor.js); an action of the mode "予想" (A says which, B
// its walker).
enum InputKind {
  None = 0, Click = 1, TextChange = 2, Down = 3, Move = 4, Up = 5, Resize = 6, Key = 7, Problem = 8, Wake = 9,
  Picture = 10, Editor = 11, Predict = 14
};
// The oldest queued input, or one of kind None.
Input Take();
// Suspends the whole program until input is queued or `ms` have passed
// (never, when `ms` is below 0).
void Wait(double ms);

}  // namespace wg::web::page
