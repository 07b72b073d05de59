// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "platform/elements/element.h"

namespace wg {
class Form1;
}

namespace wg::bench {

// The floor the program's drawing is measured against: the same visual work
// of a run in one opaque widget, written as lean as we can. The static picture
// is drawn once into an image; each step repaints only what it moved: the
// two markers, the growing and moving lines and the three value boxes, each
// from the window's element model, into the rectangles that changed.
class FloorWidget : public QWidget, public ElementObserver {
 public:
  // Watches the elements a step moves; `form` must outlive the widget.
  explicit FloorWidget(Form1& form);
  ~FloorWidget() override;
  void ElementChanged(Element& element) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // What was last painted of one moving element, in window pixels.
  struct Painted {
    QRect box;
    QLineF line;
    float width = 0;
  };

  Painted Measure(const Element& element) const;
  void DrawBackground();
  void Flush();

  Form1& form;
  std::vector<Element*> moving;
  std::unordered_map<const Element*, Painted> painted;
  std::unordered_map<const Element*, QFont> fonts;
  std::vector<Element*> changed;
  QImage background;
};

}  // namespace wg::bench
