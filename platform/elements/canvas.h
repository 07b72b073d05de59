// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/elements/canvastrace.h"
#include "platform/elements/container.h"
#include "platform/elements/drawinglayer.h"
#include "platform/elements/element.h"
#include "platform/elements/window.h"

namespace wg {

enum class MouseButton { Left, Right, Middle };

// A white container with a sunken border and a drawing layer beneath its
// elements; it reports the mouse over its client area in canvas pixels.
class Canvas : public Element, public Container {
 public:
  using MouseHandler = std::function<void(MouseButton button, bool shift, float x, float y)>;

  Canvas(std::string name, int index = -1) : Element(ElementKind::Canvas, std::move(name), index), Container(static_cast<Element&>(*this)) {}

  Rgb BackColor() const { return backColor; }
  const FontStyle& Font() const { return font; }
  float DrawWidth() const { return drawWidth; }
  ScaleMode Scale() const { return scale; }
  // The width of the sunken border on every side.
  static constexpr float BorderWidth = 2;

  void SetBackColor(Rgb v) { Set(backColor, v); }
  void SetFont(FontStyle v) { Set(font, v); }
  void SetDrawWidth(float v) { Set(drawWidth, v); }
  void SetScale(ScaleMode v) { Set(scale, v); }

  // The view that shows the canvas provides the layer; without one, drawing
  // goes nowhere.
  void SetLayer(DrawingLayer* value) { layer = value; }
  DrawingLayer* Layer() const { return layer; }

  // Graphs of their own above the drawing, which neither the pen nor its
  // wipe touches.
  const std::vector<CanvasTrace>& Traces() const { return traces; }
  // `changed` is where they changed, when only there.
  void SetTraces(std::vector<CanvasTrace> value, std::optional<TraceBox> changed = std::nullopt) {
    traces = std::move(value);
    if (traceLayer != nullptr) traceLayer->TracesChanged(changed);
  }
  void SetTraceLayer(TraceLayer* value) { traceLayer = value; }
  TraceLayer* TraceLayerOf() const { return traceLayer; }

  void Wipe() {
    if (layer != nullptr) layer->Wipe(backColor);
  }
  void DrawLine(float x1, float y1, float x2, float y2, Rgb color) {
    if (layer != nullptr) layer->DrawLine(x1, y1, x2, y2, color, drawWidth);
  }

  // The mouse, as the view reports it.
  void MouseDown(MouseButton b, bool shift, float x, float y) {
    if (OnMouseDown) OnMouseDown(b, shift, x, y);
  }
  void MouseMove(MouseButton b, bool shift, float x, float y) {
    if (OnMouseMove) OnMouseMove(b, shift, x, y);
  }
  void MouseUp(MouseButton b, bool shift, float x, float y) {
    if (OnMouseUp) OnMouseUp(b, shift, x, y);
  }

  MouseHandler OnMouseDown;
  MouseHandler OnMouseMove;
  MouseHandler OnMouseUp;

 private:
  Rgb backColor = 0xFFFFFF;
  FontStyle font;
  float drawWidth = 1;
  ScaleMode scale = ScaleMode::Pixels;
  DrawingLayer* layer = nullptr;
  std::vector<CanvasTrace> traces;
  TraceLayer* traceLayer = nullptr;
};

}  // namespace wg
