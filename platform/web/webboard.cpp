// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webboard.h"

#include <algorithm>
#include <cmath>

#include "platform/elements/button.h"
#include "platform/elements/canvas.h"
#include "platform/elements/checkbox.h"
#include "platform/elements/combobox.h"
#include "platform/elements/container.h"
#include "platform/elements/frame.h"
#include "platform/elements/label.h"
#include "platform/elements/line.h"
#include "platform/elements/optionbutton.h"
#include "platform/elements/picture.h"
#include "platform/elements/shape.h"
#include "platform/elements/textbox.h"
#include "platform/web/pagecalls.h"
#include "platform/web/webface.h"

namespace wg::web {
namespace {

// A Container is not itself an Element, so the cast has to go through the concrete class. A new
// kind of container needs a case here, or Collect would pass over its children.
Container* AsContainer(Element& e) {
  switch (e.Kind()) {
    case ElementKind::Window:
      return &static_cast<Window&>(e);
    case ElementKind::Frame:
      return &static_cast<Frame&>(e);
    case ElementKind::Canvas:
      return &static_cast<Canvas&>(e);
    default:
      return nullptr;
  }
}

// The box of whole pixels around a box of layout pixels.
PixelBox Around(float left, float top, float right, float bottom) {
  // Floor and ceil only ever widen the box: 10.4 to 20.2 becomes left 10, width 11. A plain cast
  // would round -0.5 up to 0 and lose a pixel.
  const int l = static_cast<int>(std::floor(left));
  const int t = static_cast<int>(std::floor(top));
  return {l, t, static_cast<int>(std::ceil(right)) - l, static_cast<int>(std::ceil(bottom)) - t};
}

// What an element may paint, in its container's pixels, with a pixel to
// spare for smoothed edges.
void Bounds(const Element& e, float& left, float& top, float& right, float& bottom) {
  if (e.Kind() == ElementKind::Line) {
    const auto& l = static_cast<const Line&>(e);
    // Half the pen on either side and the spare pixel: a vertical line of width 1 at x = 10 spans
    // 8.5 to 11.5, so even a line with no extent of its own gets a box.
    const float half = l.BorderWidth() / 2 + 1;
    left = std::min(l.X1(), l.X2()) - half;
    right = std::max(l.X1(), l.X2()) + half;
    top = std::min(l.Y1(), l.Y2()) - half;
    bottom = std::max(l.Y1(), l.Y2()) + half;
    return;
  }
  left = e.Left() - 1;
  top = e.Top() - 1;
  right = e.Left() + e.Width() + 1;
  bottom = e.Top() + e.Height() + 1;
  if (e.Kind() == ElementKind::Label) {
    // The caption's line is centred on the box and may stand out of it.
    const auto& l = static_cast<const Label&>(e);
    // A 20-pixel line in a 14-pixel label stands out by 3 above and below. In a taller label the
    // difference is negative and counts as 0. PaintElement centres the caption by the same rule,
    // so the two must change together.
    const float over = std::max(0.0f, (page::LineHeight(l.Font().Px) - l.Height()) / 2);
    left -= 1;
    right += 1;
    top -= over;
    bottom += over;
  }
}

int Optional(const std::optional<Rgb>& c) { return c ? static_cast<int>(*c) : -1; }

// Where a control draws its caption, as the window's controls have it: a
// button's face four pixels in from each side, an option's beside its
// mark, a frame's caption eight pixels in from the left and as far from the
// right edge, a text box's between its border, padding and the cursor.
constexpr float ButtonInset = 4;
constexpr float OptionMark = 18;
constexpr float FrameInset = 18;
constexpr float TextBoxInset = 9;

// A control's caption and font fitted into its room.
struct FittedCaption {
  FontStyle Font;
  int Stretch = 100;
};

FittedCaption Fitted(const std::string& caption, const FontStyle& font, float room, const FaceMeasure& face) {
  const FittedSize size = FitCaption(Utf32(caption), font, room, face);
  return {{static_cast<float>(size.Px), font.Bold}, size.Stretch};
}

}  // namespace

WebBoard::WebBoard(Window& window) : window(window) {
  page::Begin(window.Width(), window.Height(), window.BackColor());
  FitViewport();
  window.SetObserver(this);
  Collect(window);
  // The controls are made in a second pass because MakeControl needs the ids that Collect hands
  // out. Collect lists a container before its children, so a parent control exists before a child
  // names it.
  for (Element* e : elements) {
    if (e->Windowed() && e != &window) MakeControl(*e);
  }
}

WebBoard::~WebBoard() {
  for (Element* e : elements) e->SetObserver(nullptr);
}

void WebBoard::Collect(Container& container) {
  for (Element* child : container.Children()) {
    // The id is the element's index in `elements`, which is what lets ElementOf look it up
    // directly. The list is filled only during construction and must not be reordered afterwards.
    ids[child] = static_cast<int>(elements.size());
    elements.push_back(child);
    child->SetObserver(this);
    if (Container* inner = AsContainer(*child)) Collect(*inner);
  }
}

int WebBoard::IdOf(const Element& element) const {
  const auto at = ids.find(&element);
  // The window is not in the map either, since Collect starts with its children; it too gives -1.
  return at == ids.end() ? -1 : at->second;
}

Element* WebBoard::ElementOf(int id) const {
  return id >= 0 && id < static_cast<int>(elements.size()) ? elements[static_cast<std::size_t>(id)] : nullptr;
}

void WebBoard::Origin(const Element& container, float& x, float& y) {
  x = 0;
  y = 0;
  // Walks from the container up to the window, whose own position is left out. A frame at (10, 20)
  // inside another at (100, 50) starts at (110, 70). A canvas adds its border as well, because its
  // children are placed from inside it.
  for (const Element* e = &container; e != nullptr && e->Kind() != ElementKind::Window;
       e = e->Parent() != nullptr ? &e->Parent()->Self() : nullptr) {
    x += e->Left();
    y += e->Top();
    if (e->Kind() == ElementKind::Canvas) {
      x += Canvas::BorderWidth;
      y += Canvas::BorderWidth;
    }
  }
}

PixelBox WebBoard::WindowBounds(const Element& element) const {
  float x = 0;
  float y = 0;
  // An element's coordinates are relative to its container, while the dirty boxes are in window
  // pixels.
  if (element.Parent() != nullptr) Origin(element.Parent()->Self(), x, y);
  float left, top, right, bottom;
  Bounds(element, left, top, right, bottom);
  return Around(x + left, y + top, x + right, y + bottom);
}

void WebBoard::MakeControl(Element& element) {
  const Element* parent = element.Parent() != nullptr ? &element.Parent()->Self() : nullptr;
  // -1 tells the page that the control stands directly in the window, which has no id.
  const int parentId = parent != nullptr && parent != &window ? IdOf(*parent) : -1;
  page::Make(IdOf(element), element.Kind(), parentId, element.FullName());
  if (element.Kind() == ElementKind::ComboBox) {
    std::string items;
    for (const std::string& item : static_cast<ComboBox&>(element).Items()) {
      if (!items.empty()) items += '\n';
      items += item;
    }
    page::Items(IdOf(element), items);
  }
  SyncControl(element);
}

void WebBoard::SyncControl(Element& e) {
  const int id = IdOf(e);
  switch (e.Kind()) {
    case ElementKind::Canvas: {
      const float b = Canvas::BorderWidth;
      float x = 0;
      float y = 0;
      Origin(e, x, y);
      page::Place(id, e.Left() + b, e.Top() + b, e.Width() - 2 * b, e.Height() - 2 * b, e.Visible());
      page::CanvasBox(x, y, e.Width() - 2 * b, e.Height() - 2 * b);
      // A new pen changes the canvas's drawing width, which shows nothing.
      const auto& canvas = static_cast<const Canvas&>(e);
      const CanvasLook look{e.Left(), e.Top(), e.Width(), e.Height(), e.Visible(), canvas.BackColor()};
      if (!(look == canvasLook)) Invalidate();
      canvasLook = look;
      return;
    }
    case ElementKind::Button: {
      const auto& b = static_cast<Button&>(e);
      const FittedCaption f = Fitted(b.Caption(), b.Font(), b.Width() - 2 * ButtonInset, PageFace());
      page::Sync(id, b.Caption(), b.BackColor(), f.Font, f.Stretch, b.Enabled() ? 1 : 0, 0);
      break;
    }
    case ElementKind::CheckBox: {
      const auto& c = static_cast<CheckBox&>(e);
      page::Sync(id, "", c.BackColor(), {}, 100, c.Value(), 0);
      break;
    }
    case ElementKind::OptionButton: {
      const auto& o = static_cast<OptionButton&>(e);
      const FittedCaption f = Fitted(o.Caption(), o.Font(), o.Width() - OptionMark, PageFace());
      page::Sync(id, o.Caption(), o.BackColor(), f.Font, f.Stretch, o.Value() ? 1 : 0, 0);
      break;
    }
    case ElementKind::TextBox: {
      const auto& t = static_cast<TextBox&>(e);
      const FittedCaption f = Fitted(t.Text(), t.Font(), t.Width() - TextBoxInset, SizeOnlyFace(PageFace()));
      page::Sync(id, t.Text(), 0xFFFFFF, f.Font, 100, 0, static_cast<int>(t.Align()));
      break;
    }
    case ElementKind::ComboBox: {
      const auto& c = static_cast<ComboBox&>(e);
      page::Sync(id, c.Text(), 0xFFFFFF, c.Font(), 100, 0, 0);
      break;
    }
    case ElementKind::Frame: {
      const auto& f = static_cast<Frame&>(e);
      const FittedCaption fitted = Fitted(f.Caption(), f.Font(), f.Width() - FrameInset, PageFace());
      page::Sync(id, f.Caption(), f.BackColor(), fitted.Font, fitted.Stretch, 0, 0);
      break;
    }
    default:
      break;
  }
  page::Place(id, e.Left(), e.Top(), e.Width(), e.Height(), e.Visible());
}

void WebBoard::ElementChanged(Element& element) {
  if (element.Kind() == ElementKind::Label) {
    const auto id = static_cast<std::size_t>(IdOf(element));
    if (id < laidLabels.size()) laidLabels[id].clear();
  }
  if (&element == &window) {
    Invalidate();
    return;
  }
  // Controls follow the model once a pass, however often a step touched them.
  if (element.Windowed()) {
    if (std::find(unsynced.begin(), unsynced.end(), &element) == unsynced.end()) unsynced.push_back(&element);
    return;
  }
  if (whole) return;
  if (std::find(changed.begin(), changed.end(), &element) == changed.end()) changed.push_back(&element);
  // What changes once is no longer kept: the pictures end in front of it.
  for (Kept* kept : {&keptWindow, &keptCanvas}) {
    if (kept->Of == nullptr || element.Parent() != kept->Of) continue;
    const auto& children = kept->Of->Children();
    const auto at = std::find(children.begin(), children.end(), &element);
    const auto fromBack = static_cast<std::size_t>(children.end() - at) - 1;
    if (fromBack < kept->Depth) {
      kept->Depth = fromBack;
      kept->Fresh = false;
    }
  }
}

WebBoard::Look WebBoard::LookOf(const Element& e) const {
  Look look;
  look.Box = WindowBounds(e);
  look.Visible = e.Visible();
  if (e.Kind() == ElementKind::Line) {
    const auto& l = static_cast<const Line&>(e);
    look.IsLine = true;
    look.X1 = l.X1();
    look.Y1 = l.Y1();
    look.X2 = l.X2();
    look.Y2 = l.Y2();
    look.Width = l.BorderWidth();
    look.Color = l.Color();
    look.Dashed = l.Dashed();
  }
  return look;
}

namespace {

// Whether the line now draws what it drew and more along the same way: the
// same start, the end on the same ray, straying from it by far less than a
// device pixel (the rounding of the positions a run computes).
bool Grows(const auto& was, const auto& now, double k) {
  if (!was.IsLine || !now.IsLine || !was.Visible || !now.Visible) return false;
  if (was.Width != now.Width || was.Color != now.Color || was.Dashed != now.Dashed) return false;
  if (was.X1 != now.X1 || was.Y1 != now.Y1) return false;
  const double ax = was.X2 - was.X1, ay = was.Y2 - was.Y1;
  const double bx = now.X2 - now.X1, by = now.Y2 - now.Y1;
  const double a = std::hypot(ax, ay), b = std::hypot(bx, by);
  if (a == 0 || b == 0 || ax * bx + ay * by <= 0 || b < a) return false;
  return std::abs(ax * by - ay * bx) / a * k < 1e-3;
}

}  // namespace

void WebBoard::MarkChange(const Element& element) {
  const Look now = LookOf(element);
  const auto at = painted.find(&element);
  if (at == painted.end()) {
    dirty.Add(now.Box);
    return;
  }
  const Look& was = at->second;
  if (Grows(was, now, page::Scale())) {
    // From the old tip to the new, a round cap's worth around each.
    float x = 0;
    float y = 0;
    if (element.Parent() != nullptr) Origin(element.Parent()->Self(), x, y);
    const float half = now.Width / 2 + 1;
    dirty.Add(Around(x + std::min(was.X2, now.X2) - half, y + std::min(was.Y2, now.Y2) - half,
                     x + std::max(was.X2, now.X2) + half, y + std::max(was.Y2, now.Y2) + half));
    return;
  }
  if (was.Visible) dirty.Add(was.Box);
  if (now.Visible) dirty.Add(now.Box);
}

void WebBoard::FitViewport() {
  double width = 0;
  double height = 0;
  page::Viewport(width, height);
  // A page without an area gives no usable scale, so the previous fit stays in force.
  if (width <= 0 || height <= 0) return;
  fit = FitLayout(window.Width(), window.Height(), width, height);
  page::Show(fit.Scale, fit.Left, fit.Top);
  Invalidate();
}

void WebBoard::Invalidate() {
  whole = true;
  // Taking the boxes and dropping them empties the list, as the full repaint includes them.
  dirty.Take();
}

void WebBoard::Dirty(const PixelBox& box) {
  if (!whole) dirty.Add(box);
}

PixelBox WebBoard::CanvasClient(const Canvas& canvas) {
  float x = 0;
  float y = 0;
  Origin(canvas, x, y);
  // Origin already points inside the border, so only the size has to shrink, by a border on each
  // side.
  const float b = Canvas::BorderWidth;
  return Around(x, y, x + canvas.Width() - 2 * b, y + canvas.Height() - 2 * b);
}

void WebBoard::Paint() {
  for (Element* e : unsynced) SyncControl(*e);
  unsynced.clear();
  const bool all = whole;
  if (!whole) {
    for (const Element* e : changed) MarkChange(*e);
  }
  std::vector<PixelBox> boxes;
  if (whole) {
    // Painted whole, the board starts its kept pictures anew with every
    // windowless element in them.
    keptWindow = {&window, window.Children().size(), false};
    keptCanvasOf = nullptr;
    keptCanvas = {};
    for (Element* child : window.Children()) {
      if (child->Kind() != ElementKind::Canvas) continue;
      keptCanvasOf = static_cast<const Canvas*>(child);
      keptCanvas = {keptCanvasOf, keptCanvasOf->Children().size(), false};
      break;
    }
    page::LayerFit();
    boxes.push_back({0, 0, static_cast<int>(window.Width()), static_cast<int>(window.Height())});
    whole = false;
  } else {
    boxes = dirty.Take();
  }
  Keep();
  for (const PixelBox& box : boxes) PaintBox(box);
  // Every element lies where it was painted last, seen or not.
  if (all) {
    for (Element* e : elements) {
      if (!e->Windowed()) painted[e] = LookOf(*e);
    }
  } else {
    for (const Element* e : changed) painted[e] = LookOf(*e);
  }
  changed.clear();
}

void WebBoard::PaintPicture(float ratio) {
  // The controls the picture is finished with show the model as it is now.
  for (Element* e : unsynced) SyncControl(*e);
  unsynced.clear();
  page::PictureBegin(ratio);
  picture = true;
  PaintBox({0, 0, static_cast<int>(window.Width()), static_cast<int>(window.Height())});
  picture = false;
  page::PictureEnd();
}

// A box repainted on its own must end on whole device pixels: an edge
// inside a device pixel would blend the repaint with what was there, and
// leave the box's outline on the board.
void WebBoard::PaintBox(const PixelBox& dirtyBox) {
  const double k = page::Scale();
  const auto edge = [k](double v, bool out) { return static_cast<float>((out ? std::ceil(v * k) : std::floor(v * k)) / k); };
  const float left = edge(dirtyBox.Left, false);
  const float top = edge(dirtyBox.Top, false);
  const float right = edge(dirtyBox.Right(), true);
  const float bottom = edge(dirtyBox.Bottom(), true);
  const PixelBox box = Around(left, top, right, bottom);
  page::Clip(left, top, right - left, bottom - top);
  const bool windowKept = !picture && keptWindow.Fresh;
  if (windowKept) {
    page::Kept(0, left, top, right - left, bottom - top);
  } else {
    page::Fill(left, top, right - left, bottom - top, window.BackColor());
  }
  const std::size_t count = window.Children().size();
  PaintChildren(window, 0, 0, box, windowKept ? keptWindow.Depth : 0, count);
  // The windowed elements other than the canvas are DOM controls above it.
  for (Element* child : window.Children()) {
    if (child->Kind() != ElementKind::Canvas || !child->Visible()) continue;
    const auto& canvas = static_cast<const Canvas&>(*child);
    const PixelBox outer = Around(canvas.Left(), canvas.Top(), canvas.Left() + canvas.Width(),
                                  canvas.Top() + canvas.Height());
    const PixelBox inside = outer.Intersected(box);
    if (inside.Empty()) continue;
    page::Clip(inside.Left, inside.Top, inside.Width, inside.Height);
    // Where the canvas's edges fall inside device pixels, their pixels
    // blend with what lies beneath: the kept picture is copied only where
    // every edge is a whole device pixel.
    const double k = page::Scale();
    const bool onPixels = std::abs(k - std::round(k)) < 1e-6;
    // Nor while predictions lie over the drawing: the kept picture holds the
    // grid they pass beneath.
    const bool canvasKept = !picture && onPixels && &canvas == keptCanvasOf && keptCanvas.Fresh &&
                            canvas.Traces().empty() &&
                            page::Kept(1, inside.Left, inside.Top, inside.Width, inside.Height);
    if (!canvasKept) PaintCanvasBack(canvas, inside, true);
    const float b = Canvas::BorderWidth;
    const float x = canvas.Left() + b;
    const float y = canvas.Top() + b;
    page::Clip(x, y, canvas.Width() - 2 * b, canvas.Height() - 2 * b);
    if (!canvasKept) PaintTraces(canvas, x, y);
    PaintChildren(canvas, x, y, inside, canvasKept ? keptCanvas.Depth : 0, canvas.Children().size());
    page::Unclip();
    page::Unclip();
  }
  page::Unclip();
}
// The canvas's border and paper, and its drawing where `layer` says so.
void WebBoard::PaintCanvasBack(const Canvas& canvas, const PixelBox&, bool layer) {
  page::Sunken(canvas.Left(), canvas.Top(), canvas.Width(), canvas.Height());
  const float b = Canvas::BorderWidth;
  const float x = canvas.Left() + b;
  const float y = canvas.Top() + b;
  const float w = canvas.Width() - 2 * b;
  const float h = canvas.Height() - 2 * b;
  page::Clip(x, y, w, h);
  page::Fill(x, y, w, h, canvas.BackColor());
  if (layer) page::Layer(x, y, w, h);
  page::Unclip();
}

void WebBoard::Keep() {
  const PixelBox all{0, 0, static_cast<int>(window.Width()), static_cast<int>(window.Height())};
  if (!keptWindow.Fresh) {
    page::KeepBegin(0);
    page::Fill(0, 0, window.Width(), window.Height(), window.BackColor());
    PaintChildren(window, 0, 0, all, 0, keptWindow.Depth);
    page::KeepEnd();
    keptWindow.Fresh = true;
  }
  if (keptCanvasOf != nullptr && !keptCanvas.Fresh) {
    const Canvas& canvas = *keptCanvasOf;
    page::KeepBegin(1);
    PaintCanvasBack(canvas, all, false);
    const float b = Canvas::BorderWidth;
    page::Clip(canvas.Left() + b, canvas.Top() + b, canvas.Width() - 2 * b, canvas.Height() - 2 * b);
    PaintChildren(canvas, canvas.Left() + b, canvas.Top() + b, all, 0, keptCanvas.Depth);
    page::Unclip();
    page::KeepEnd();
    keptCanvas.Fresh = true;
  }
}

// Above the drawing and beneath the canvas's elements, as the window has them.
void WebBoard::PaintTraces(const Canvas& canvas, float x, float y) {
  std::vector<float> points;
  for (const CanvasTrace& trace : canvas.Traces()) {
    for (const auto& run : trace.Runs) {
      points.clear();
      for (const CanvasTrace::Point& p : run) {
        points.push_back(x + p.X);
        points.push_back(y + p.Y);
      }
      if (!run.empty()) page::TraceRun(points.data(), static_cast<int>(run.size()), trace.Color, trace.Width, trace.Faint);
    }
  }
}

void WebBoard::PaintChildren(const Container& container, float x, float y, const PixelBox& box, std::size_t from,
                             std::size_t to) {
  const auto& children = container.Children();
  to = std::min(to, children.size());
  for (std::size_t i = from; i < to; ++i) {
    const Element& child = *children[children.size() - 1 - i];
    if (child.Windowed() || !child.Visible()) continue;
    if (!WindowBounds(child).Intersects(box)) continue;
    PaintElement(child, x, y);
  }
}

void WebBoard::PaintElement(const Element& e, float x, float y) {
  switch (e.Kind()) {
    case ElementKind::Label:
      PaintLabel(static_cast<const Label&>(e), x, y);
      break;
    case ElementKind::Line: {
      const auto& l = static_cast<const Line&>(e);
      page::Line(x + l.X1(), y + l.Y1(), x + l.X2(), y + l.Y2(), l.Color(), l.BorderWidth(), l.Dashed());
      break;
    }
    case ElementKind::Shape: {
      const auto& s = static_cast<const Shape&>(e);
      if (s.Form() == ShapeKind::Circle) {
        const float d = std::min(s.Width(), s.Height());
        page::Ellipse(x + s.Left() + (s.Width() - d) / 2, y + s.Top() + (s.Height() - d) / 2, d,
                      Optional(s.BorderColor()), Optional(s.FillColor()));
      } else {
        if (s.FillColor()) page::Fill(x + s.Left(), y + s.Top(), s.Width(), s.Height(), *s.FillColor());
        if (s.BorderColor()) page::Rect(x + s.Left(), y + s.Top(), s.Width(), s.Height(), *s.BorderColor());
      }
      break;
    }
    case ElementKind::Picture: {
      const auto& p = static_cast<const Picture&>(e);
      page::Image(p.Resource(), x + p.Left(), y + p.Top(), p.Width(), p.Height());
      break;
    }
    default:
      break;
  }
}

// Each piece of the caption in the font it was fitted to, its line centred
// on the box.
void WebBoard::PaintLabel(const Label& l, float x, float y) {
  page::Fill(x + l.Left(), y + l.Top(), l.Width(), l.Height(), l.BackColor());
  const auto id = static_cast<std::size_t>(IdOf(l));
  if (laidLabels.size() <= id) laidLabels.resize(elements.size());
  const std::u32string caption = Utf32(l.Caption());
  std::vector<CaptionPiece>& laid = laidLabels[id];
  if (laid.empty()) laid = LayCaption(caption, l.Font(), l.Width(), PageFace());
  for (const CaptionPiece& piece : laid) {
    const FontStyle font{static_cast<float>(piece.Font.Px), l.Font().Bold};
    const float line = page::LineHeight(font.Px);
    page::Text(x + l.Left() + static_cast<float>(piece.Left), y + l.Top() + (l.Height() - line) / 2,
               Utf8(std::u32string_view(caption).substr(piece.From, piece.Length)), font, piece.Font.Stretch,
               l.ForeColor());
  }
}

}  // namespace wg::web
