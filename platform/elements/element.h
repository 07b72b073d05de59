// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "platform/services/fontstyle.h"

namespace wg {

// Colours are 24-bit RGB, written 0xRRGGBB.
using Rgb = std::uint32_t;

enum class ElementKind {
  Window,
  Label,
  TextBox,
  Button,
  CheckBox,
  OptionButton,
  ComboBox,
  Frame,
  Line,
  Shape,
  Picture,
  Canvas,
};

class Container;
class Element;

// Told after every property change, so a view can repaint or resync.
class ElementObserver {
 public:
  virtual ~ElementObserver() = default;
  virtual void ElementChanged(Element& element) = 0;
};

// One named element. Members of an element array share a name and have an
// index of 0 or more; other elements have the index -1.
class Element {
 public:
  Element(ElementKind kind, std::string name, int index = -1);
  virtual ~Element() = default;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  ElementKind Kind() const { return kind; }
  const std::string& Name() const { return name; }
  int Index() const { return index; }
  // "Line3(0)", or just the name outside an array.
  std::string FullName() const;

  // Elements with a window of their own lie above the windowless ones of
  // their container.
  bool Windowed() const;

  Container* Parent() const { return parent; }

  float Left() const { return left; }
  float Top() const { return top; }
  float Width() const { return width; }
  float Height() const { return height; }
  bool Visible() const { return visible; }

  void SetLeft(float value) { Set(left, value); }
  void SetTop(float value) { Set(top, value); }
  void SetWidth(float value) { Set(width, value); }
  void SetHeight(float value) { Set(height, value); }
  void SetBox(float l, float t, float w, float h);
  void SetVisible(bool value) { Set(visible, value); }

  void SetObserver(ElementObserver* value) { observer = value; }
  ElementObserver* Observer() const { return observer; }

 protected:
  template <typename T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Touch();
  }
  void Touch() {
    if (observer != nullptr) observer->ElementChanged(*this);
  }

 private:
  friend class Container;

  ElementKind kind;
  std::string name;
  int index;
  Container* parent = nullptr;
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  bool visible = true;
  ElementObserver* observer = nullptr;
};

}  // namespace wg
