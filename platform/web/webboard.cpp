// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/webboard.h"

#include <algorithm>
#include <cmath>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/container.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/line.h"
#include "platform/optionbutton.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "platform/textbox.h"
#include "platform/web/pagecalls.h"

namespace wg::web {
namespace {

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
  const int l = static_cast<int>(std::floor(left));
  const int t = static_cast<int>(std::floor(top));
  return {l, t, static_cast<int>(std::ceil(right)) - l, static_cast<int>(std::ceil(bottom)) - t};
}

// What an element may paint, in its container's pixels, with a pixel to
// spare for smoothed edges.
void Bounds(const Element& e, float& left, float& top, float& right, float& bottom) {
  if (e.Kind() == ElementKind::Line) {
    const auto& l = static_cast<const Line&>(e);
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
    const float over = std::max(0.0f, (page::LineHeight(l.Font().Px) - l.Height()) / 2);
    left -= 1;
    right += 1;
    top -= over;
    bottom += over;
  }
}

int Optional(const std::optional<Rgb>& c) { return c ? static_cast<int>(*c) : -1; }

}  // namespace

WebBoard::WebBoard(Window& window) : window(window) {
  page::Begin(window.Width(), window.Height(), window.BackColor());
  FitViewport();
  window.SetObserver(this);
  Collect(window);
  for (Element* e : elements) {
    if (e->Windowed() && e != &window) MakeControl(*e);
  }
}

WebBoard::~WebBoard() {
  for (Element* e : elements) e->SetObserver(nullptr);
}

void WebBoard::Collect(Container& container) {
  for (Element* child : container.Children()) {
    ids[child] = static_cast<int>(elements.size());
    elements.push_back(child);
    child->SetObserver(this);
    if (Container* inner = AsContainer(*child)) Collect(*inner);
  }
}

int WebBoard::IdOf(const Element& element) const {
  const auto at = ids.find(&element);
  return at == ids.end() ? -1 : at->second;
}

Element* WebBoard::ElementOf(int id) const {
  return id >= 0 && id < static_cast<int>(elements.size()) ? elements[static_cast<std::size_t>(id)] : nullptr;
}

void WebBoard::Origin(const Element& container, float& x, float& y) {
  x = 0;
  y = 0;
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
  if (element.Parent() != nullptr) Origin(element.Parent()->Self(), x, y);
  float left, top, right, bottom;
  Bounds(element, left, top, right, bottom);
  return Around(x + left, y + top, x + right, y + bottom);
}

void WebBoard::MakeControl(Element& element) {
  const Element* parent = element.Parent() != nullptr ? &element.Parent()->Self() : nullptr;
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
      page::Sync(id, b.Caption(), b.BackColor(), b.Font(), b.Enabled() ? 1 : 0, 0);
      break;
    }
    case ElementKind::CheckBox: {
      const auto& c = static_cast<CheckBox&>(e);
      page::Sync(id, "", c.BackColor(), {}, c.Value(), 0);
      break;
    }
    case ElementKind::OptionButton: {
      const auto& o = static_cast<OptionButton&>(e);
      page::Sync(id, o.Caption(), o.BackColor(), o.Font(), o.Value() ? 1 : 0, 0);
      break;
    }
    case ElementKind::TextBox: {
      const auto& t = static_cast<TextBox&>(e);
      page::Sync(id, t.Text(), 0xFFFFFF, t.Font(), 0, static_cast<int>(t.Align()));
      break;
    }
    case ElementKind::ComboBox: {
      const auto& c = static_cast<ComboBox&>(e);
      page::Sync(id, c.Text(), 0xFFFFFF, c.Font(), 0, 0);
      break;
    }
    case ElementKind::Frame: {
      const auto& f = static_cast<Frame&>(e);
      page::Sync(id, f.Caption(), f.BackColor(), f.Font(), 0, 0);
      break;
    }
    default:
      break;
  }
  page::Place(id, e.Left(), e.Top(), e.Width(), e.Height(), e.Visible());
}

void WebBoard::ElementChanged(Element& element) {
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
  const auto at = painted.find(&element);
  if (at != painted.end()) dirty.Add(at->second);
  dirty.Add(WindowBounds(element));
}

void WebBoard::FitViewport() {
  double width = 0;
  double height = 0;
  page::Viewport(width, height);
  if (width <= 0 || height <= 0) return;
  fit = FitLayout(window.Width(), window.Height(), width, height);
  page::Show(fit.Scale, fit.Left, fit.Top);
  Invalidate();
}

void WebBoard::Invalidate() {
  whole = true;
  dirty.Take();
}

void WebBoard::Dirty(const PixelBox& box) {
  if (!whole) dirty.Add(box);
}

PixelBox WebBoard::CanvasClient(const Canvas& canvas) {
  float x = 0;
  float y = 0;
  Origin(canvas, x, y);
  const float b = Canvas::BorderWidth;
  return Around(x, y, x + canvas.Width() - 2 * b, y + canvas.Height() - 2 * b);
}

void WebBoard::Paint() {
  for (Element* e : unsynced) SyncControl(*e);
  unsynced.clear();
  std::vector<PixelBox> boxes;
  if (whole) {
    page::LayerFit();
    boxes.push_back({0, 0, static_cast<int>(window.Width()), static_cast<int>(window.Height())});
    whole = false;
  } else {
    boxes = dirty.Take();
  }
  for (const PixelBox& box : boxes) PaintBox(box);
  // Every element lies where it was painted last, seen or not.
  for (Element* e : elements) {
    if (!e->Windowed()) painted[e] = WindowBounds(*e);
  }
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
  page::Fill(left, top, right - left, bottom - top, window.BackColor());
  PaintChildren(window, 0, 0, box);
  // The windowed elements other than the canvas are DOM controls above it.
  for (Element* child : window.Children()) {
    if (child->Kind() != ElementKind::Canvas || !child->Visible()) continue;
    const auto& canvas = static_cast<const Canvas&>(*child);
    const PixelBox outer = Around(canvas.Left(), canvas.Top(), canvas.Left() + canvas.Width(),
                                  canvas.Top() + canvas.Height());
    const PixelBox inside = outer.Intersected(box);
    if (inside.Empty()) continue;
    page::Clip(inside.Left, inside.Top, inside.Width, inside.Height);
    page::Sunken(canvas.Left(), canvas.Top(), canvas.Width(), canvas.Height());
    const float b = Canvas::BorderWidth;
    const float x = canvas.Left() + b;
    const float y = canvas.Top() + b;
    const float w = canvas.Width() - 2 * b;
    const float h = canvas.Height() - 2 * b;
    page::Clip(x, y, w, h);
    page::Fill(x, y, w, h, canvas.BackColor());
    page::Layer(x, y, w, h);
    PaintTraces(canvas, x, y);
    PaintChildren(canvas, x, y, inside);
    page::Unclip();
    page::Unclip();
  }
  page::Unclip();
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

void WebBoard::PaintChildren(const Container& container, float x, float y, const PixelBox& box) {
  const auto& children = container.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Element& child = **it;
    if (child.Windowed() || !child.Visible()) continue;
    if (!WindowBounds(child).Intersects(box)) continue;
    PaintElement(child, x, y);
  }
}

void WebBoard::PaintElement(const Element& e, float x, float y) {
  switch (e.Kind()) {
    case ElementKind::Label: {
      const auto& l = static_cast<const Label&>(e);
      page::Fill(x + l.Left(), y + l.Top(), l.Width(), l.Height(), l.BackColor());
      const float line = page::LineHeight(l.Font().Px);
      page::Text(x + l.Left(), y + l.Top() + (l.Height() - line) / 2, l.Caption(), l.Font(), l.ForeColor());
      break;
    }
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

}  // namespace wg::web
