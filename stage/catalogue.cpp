// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage/form1.h"
#include "stage/textrooms.h"

// The window as it is laid out, before start-up changes anything: one row
// per element, in window pixels, or frame or canvas pixels for what lies in
// a frame or on the canvas.
namespace wg {
namespace {

constexpr FontStyle Px(float px, bool bold = false) { return {px, bold}; }

// Places a label by its left and top alone; no width or height is set here, unlike the helpers
// that call SetBox.
void SetLabel(Label& l, float left, float top, const char* caption, Rgb fore, Rgb back, FontStyle font) {
  l.SetLeft(left);
  l.SetTop(top);
  l.SetForeColor(fore);
  l.SetBackColor(back);
  l.SetFont(font);
  l.SetCaption(caption);
}

void SetButton(Button& b, float left, float top, float w, float h, Rgb back, const char* caption) {
  b.SetBox(left, top, w, h);
  b.SetBackColor(back);
  b.SetFont(Px(16));
  b.SetCaption(caption);
}

// Sets the dash style on every call, so a line is solid unless its row passes true, as Line2's
// does.
void SetLine(Line& l, float x1, float y1, float x2, float y2, Rgb color, float width, bool dashed = false) {
  l.SetEnds(x1, y1, x2, y2);
  l.SetColor(color);
  l.SetBorderWidth(width);
  l.SetDashed(dashed);
}

// Border and fill are each optional: the road passes None for its border, and Shape3 passes None
// for its fill.
void SetShape(Shape& s, ShapeKind form, float left, float top, float w, float h, std::optional<Rgb> border,
              std::optional<Rgb> fill) {
  s.SetForm(form);
  s.SetBox(left, top, w, h);
  s.SetBorderColor(border);
  s.SetFillColor(fill);
}

void SetCheck(CheckBox& c, float left, float top) {
  c.SetBox(left, top, 17, 17);
  c.SetBackColor(0xC0FFC0);
}

void SetTextBox(TextBox& t, float left, float top, float w, float h, const char* text, Alignment align, FontStyle font) {
  t.SetBox(left, top, w, h);
  t.SetText(text);
  t.SetAlign(align);
  t.SetFont(font);
}

// Every option is 17 high. With the palette's rows at 8 and 24 and its columns 40 apart,
// neighbours share a pixel: the first box ends at 112 + 41 = 153 and the next starts at 152.
void SetOption(OptionButton& o, float left, float top, float w, const char* caption) {
  o.SetBox(left, top, w, 17);
  o.SetBackColor(0xFFFFFF);
  o.SetFont(Px(12));
  o.SetCaption(caption);
}

void SetFrame(Frame& f, float left, float top, float w, float h, const char* caption) {
  f.SetBox(left, top, w, h);
  f.SetBackColor(0xC0FFC0);
  f.SetFont(Px(16));
  f.SetCaption(caption);
}

constexpr std::optional<Rgb> None = std::nullopt;
constexpr Rgb Black = 0x000000;
constexpr Rgb Paper = 0xFFFFFF;
// Equal to the literal in SetCheck and SetFrame, as Paper is to the one in SetOption. Those
// helpers stand above these names, so a change of background has to be made in both places.
constexpr Rgb Lawn = 0xC0FFC0;
constexpr Rgb Ink = 0x004000;
constexpr Rgb Grid = 0xC0C0C0;

}  // namespace

void Form1::BuildCatalogue() {
  SetCaption("学校からＡ湖まで");
  SetBox(0, 0, 1024, 687);
  SetBackColor(Lawn);
  SetFont(Px(16));

  // Title and scene.
  SetLabel(Label6, 8, 8, "学校からＡ湖まで", 0xFFFFFF, 0x008000, Px(35));
  Image1.SetBox(120, 108, 152, 93);
  Image1.SetResource(":/assets/lake.png");
  // The road ends at 128 + 472 = 600, which is also the markers' starting top and the height of
  // the red line Line1.
  SetShape(Shape2, ShapeKind::Rectangle, 136, 128, 121, 472, None, 0xE0E0E0);
  // The markers' border colours are repeated in PredictMode::Colors, which draws the predictions
  // in them; keep the two in step.
  SetShape(Shape1[0], ShapeKind::Circle, 144, 600, 50, 33, 0x808000, 0xFFFF00);
  SetShape(Shape1[1], ShapeKind::Circle, 200, 600, 50, 33, 0xFF0000, 0xFFC0C0);
  // Faint markers behind them: their borders, their fills gone pale over the
  // road's grey.
  SetShape(Shape4[0], ShapeKind::Circle, 144, 600, 50, 33, 0x808000, 0xF0F0B0);
  SetShape(Shape4[1], ShapeKind::Circle, 200, 600, 50, 33, 0xFF0000, 0xF0D4D4);
  // PredictMode::Walk makes them visible again at each of its steps.
  for (int w = 0; w < Shape4.Count(); ++w) Shape4[w].SetVisible(false);
  // Label4 is split between two places: element 0 names a marker here, while 1 and 2 caption the
  // pen palette on the canvas.
  SetLabel(Label4[0], 136, 648, "Ｐさん", Black, 0xFFFF00, Px(19, true));
  SetLabel(Label5, 200, 648, "Ｑさん", Black, 0xFF8080, Px(19, true));
  SetLine(Line2, 192, 200, 192, 600, Black, 1, true);
  SetLine(Line1, 256, 600, 136, 600, 0xFF0000, 5);

  // Clock.
  SetLabel(Label1, 288, 16, "時間", Ink, Lawn, Px(29));
  // The caption-like text is a placeholder; a run's step replaces it with the formatted minutes,
  // and the end news is built from whatever this box then holds.
  SetTextBox(Text1, 352, 16, 81, 33, "Text1", Alignment::Right, Px(24));
  SetLabel(Label2, 440, 16, "分", Ink, Lawn, Px(29));

  // Buttons and frames; what lies in a frame is placed relative to it.
  SetButton(Command3, 16, 64, 89, 33, 0x80FF80, "初期画面");
  SetButton(Command7, 16, 216, 97, 33, 0xC0FFFF, "グラフ表示");
  SetFrame(Frame1, 8, 280, 113, 137, "自動");
  // Relative to Frame1 at 8, 280, so 16, 24 comes to 24, 304 in the window. Command4 has the same
  // numbers and differs only by its frame.
  SetButton(Command1, 16, 24, 81, 41, 0xFFFF80, "Ｐさん");
  SetButton(Command2, 8, 80, 97, 41, 0xFFC0C0, "Ｐさん・Ｑさん");
  SetFrame(Frame2, 8, 448, 113, 193, "手動");
  SetButton(Command4, 16, 24, 81, 41, 0xFFFF80, "Ｐさん");
  SetButton(Command5, 8, 80, 97, 41, 0xFFC0C0, "Ｐさん・Ｑさん");
  SetButton(Command6, 56, 136, 41, 41, 0xFFC080, "次");
  SetButton(end, 928, 8, 81, 33, 0xC0C0FF, "終了");

  // Overlay toggles and the display speed.
  SetLabel(Label11, 310, 64, "グ　ラ　フ", Black, Lawn, Px(19));
  SetCheck(Check5, 392, 64);
  SetLabel(Label7, 425, 64, "位　　 置", Black, Lawn, Px(19));
  SetCheck(Check1, 504, 64);
  SetLabel(Label8, 536, 40, "２人の差", Black, Lawn, Px(19));
  SetCheck(Check2, 616, 40);
  SetLabel(Label12, 586, 64, "値", Black, Lawn, Px(19));
  SetCheck(Check6, 616, 64);
  SetLabel(Label9, 664, 40, "時　　間", Black, Lawn, Px(19));
  SetCheck(Check3, 736, 40);
  SetLabel(Label10, 710, 64, "値", Black, Lawn, Px(19));
  SetCheck(Check4, 736, 64);
  SetLabel(Label3, 800, 64, "表示速度", Black, Lawn, Px(16));
  Combo1.SetBox(864, 64, 41, 21);
  Combo1.SetItems({"0", "5", "10", "20", "50"});
  // The text, not a list index, sets the pace: SpeedTextToMs reads it before each delay, so "20"
  // asks for 20 ms a step.
  Combo1.SetText("20");
  Combo1.SetFont(Px(13));

  // Position guides on the window.
  SetLine(Line3[0], 432, 88, 456, 88, 0x808000, 3);
  SetLine(Line4[0], 464, 88, 488, 88, 0xFF8000, 3);

  // The canvas; what lies on it is in canvas pixels.
  gamen.SetBox(280, 96, 729, 577);
  gamen.SetBackColor(Paper);
  gamen.SetDrawWidth(2);
  gamen.SetFont(Px(12));

  // Pen palette: the lower row thin, the upper row bold.
  SetOption(Option1[4], 112, 8, 41, "赤");
  SetOption(Option1[5], 152, 8, 41, "黄");
  SetOption(Option1[6], 192, 8, 41, "青");
  SetOption(Option1[10], 232, 8, 41, "緑");
  SetOption(Option1[11], 272, 8, 41, "紫");
  SetOption(Option1[7], 312, 8, 65, "消しゴム");
  SetOption(Option1[0], 112, 24, 41, "赤");
  SetOption(Option1[1], 152, 24, 41, "黄");
  SetOption(Option1[2], 192, 24, 41, "青");
  SetOption(Option1[8], 232, 24, 41, "緑");
  SetOption(Option1[9], 272, 24, 41, "紫");
  SetOption(Option1[3], 312, 24, 65, "消しゴム");
  SetLabel(Label4[2], 80, 10, "太字", Black, Paper, Px(12, true));
  SetLabel(Label4[1], 80, 26, "細字", Black, Paper, Px(12));
  SetShape(Shape3, ShapeKind::Circle, 384, 12, 33, 25, Black, None);

  // Value boxes.
  SetTextBox(Text2, 568, 8, 65, 28, "0.0", Alignment::Right, Px(27));
  SetTextBox(Text3, 648, 8, GapBoxWidth, 28, "000", Alignment::Center, Px(19, true));

  // Graph and overlay lines, as stubs at the top of the canvas.
  SetLine(Line9, 424, 16, 448, 16, Black, 5);
  SetLine(Line10, 456, 16, 480, 16, 0xFF0000, 5);
  SetLine(Line11, 488, 16, 512, 16, Black, 5);
  // Thinner than the other black lines, for a run of both walkers; RunDriver::Run widens it to 5
  // when P walks alone.
  SetLine(Line12, 520, 16, 544, 16, Black, 3);
  // These start hidden on the same stub as Line9, and Line14's on that of Line10, with the same
  // colour and width.
  for (int k = 0; k < Line13.Count(); ++k) {
    SetLine(Line13[k], 424, 16, 448, 16, Black, 5);
    Line13[k].SetVisible(false);
  }
  for (int k = 0; k < Line14.Count(); ++k) {
    SetLine(Line14[k], 456, 16, 480, 16, 0xFF0000, 5);
    Line14[k].SetVisible(false);
  }
  SetLine(Line3[1], 424, 32, 448, 32, 0x808000, 3);
  SetLine(Line4[1], 456, 32, 480, 32, 0xFF8000, 3);
  SetLine(Line5, 488, 32, 512, 32, 0x0000FF, 3);
  SetLine(Line6, 520, 32, 544, 32, 0x00C000, 3);

  // Axes and axis labels: placeholders until the grid is drawn.
  SetLine(Line7[0], 0, 0, 0, 0, Grid, 2);
  SetLine(Line8[0], 0, 0, 0, 0, Grid, 2);
  SetLabel(Label13, 0, 0, "Label13", Black, Paper, Px(28));
  SetLabel(Label14, 0, 0, "Label14", Black, Paper, Px(24));
  SetLabel(Label15, 0, 0, "Label15", Black, Paper, Px(28));
  for (int k = 0; k < Label16.Count(); ++k) {
    SetLabel(Label16[k], 0, 0, "Label16", Black, Paper, Px(27));
    // Only elements 0 to 3 start visible; any beyond them stay hidden until something shows them.
    Label16[k].SetVisible(k < 4);
  }
  SetLabel(Label17, 0, 0, "Label17", Black, Paper, Px(24));

  // The thin red pen is the starting choice, selected once all the options have their boxes and
  // captions.
  Option1[0].Select();
}

}  // namespace wg
