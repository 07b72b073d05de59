// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/viewfactory.h"

#include "platform/elements/canvas.h"
#include "platform/qt/views/buttonview.h"
#include "platform/qt/views/canvasview.h"
#include "platform/qt/views/checkboxview.h"
#include "platform/qt/views/comboview.h"
#include "platform/qt/views/frameview.h"
#include "platform/qt/views/optionview.h"
#include "platform/qt/views/textboxview.h"

namespace wg::qt {

// Walks the children of `container` and picks the view class by each child's Kind(), which each
// static_cast to the concrete element relies on. Frames and canvases recurse with their own widget
// as the new parent, so one call covers the whole nested tree and gathers it in the one map
// `made`.
void BuildChildren(Container& container, QWidget* parent, WidgetMap& made) {
  for (Element* child : container.Children()) {
    QWidget* widget = nullptr;
    switch (child->Kind()) {
      case ElementKind::Button:
        widget = new ButtonView(static_cast<Button&>(*child), parent);
        break;
      case ElementKind::CheckBox:
        widget = new CheckBoxView(static_cast<CheckBox&>(*child), parent);
        break;
      case ElementKind::OptionButton:
        widget = new OptionView(static_cast<OptionButton&>(*child), parent);
        break;
      case ElementKind::TextBox:
        widget = new TextBoxView(static_cast<TextBox&>(*child), parent);
        break;
      case ElementKind::ComboBox:
        widget = new ComboView(static_cast<ComboBox&>(*child), parent);
        break;
      case ElementKind::Frame: {
        auto* frame = new FrameView(static_cast<Frame&>(*child), parent);
        BuildChildren(static_cast<Frame&>(*child), frame, made);
        widget = frame;
        break;
      }
      case ElementKind::Canvas: {
        auto* canvas = new CanvasView(static_cast<Canvas&>(*child), parent);
        // The children's parent is the widget from Client(), not the canvas view itself, so Qt
        // takes their positions relative to that widget.
        BuildChildren(static_cast<Canvas&>(*child), canvas->Client(), made);
        widget = canvas;
        break;
      }
      default:
        break;
    }
    // A kind without a case above leaves `widget` null and adds no entry, so a lookup in `made`
    // has to allow for a miss.
    if (widget != nullptr) made.insert(child, widget);
  }
}

}  // namespace wg::qt
