// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/elements/container.h"
#include "platform/elements/element.h"

namespace wg {

// Holds the state of a top-level window, which is an element and a container at once; its setters
// tell the observer only when a value really changes.
enum class ScaleMode { Twips, Pixels };

// The top-level window: its client area filled with its background colour.
class Window : public Element, public Container {
 public:
  // The container base is given this same object, so Self() leads back to the window. No index is
  // passed, so it stays -1.
  Window(std::string name) : Element(ElementKind::Window, std::move(name)), Container(static_cast<Element&>(*this)) {}

  const std::string& Caption() const { return caption; }
  Rgb BackColor() const { return backColor; }
  const FontStyle& Font() const { return font; }
  ScaleMode Scale() const { return scale; }

  void SetCaption(std::string v) { Set(caption, v); }
  void SetBackColor(Rgb v) { Set(backColor, v); }
  void SetFont(FontStyle v) { Set(font, v); }
  void SetScale(ScaleMode v) { Set(scale, v); }

 private:
  std::string caption;
  Rgb backColor = 0xC0C0C0;
  FontStyle font;
  ScaleMode scale = ScaleMode::Pixels;
};

}  // namespace wg
