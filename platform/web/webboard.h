// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/dirtyboxes.h"
#include "platform/element.h"
#include "platform/layoutfit.h"
#include "platform/window.h"

namespace wg {
class Canvas;
class Container;
}  // namespace wg

namespace wg::web {

// The page's view of the element model: the windowless elements and the
// canvas painted onto the page's one board, in stacking order, repainting
// only the boxes that changed; every windowed element a DOM control kept in
// its layout box.
class WebBoard : public ElementObserver {
 public:
  explicit WebBoard(Window& window);
  ~WebBoard() override;
  WebBoard(const WebBoard&) = delete;
  WebBoard& operator=(const WebBoard&) = delete;

  void ElementChanged(Element& element) override;

  // Paints what changed since the last paint.
  void Paint();
  // Fits the layout into the page's viewport as it is now, and paints it
  // anew there.
  void FitViewport();
  const LayoutFit& Fit() const { return fit; }
  // The whole board is painted anew.
  void Invalidate();
  // A box of window pixels is painted anew.
  void Dirty(const PixelBox& box);
  // The canvas's client area in window pixels.
  static PixelBox CanvasClient(const Canvas& canvas);

  // Elements are told to the page by a number of their own.
  int IdOf(const Element& element) const;
  Element* ElementOf(int id) const;
  const std::vector<Element*>& Elements() const { return elements; }

 private:
  void Collect(Container& container);
  void MakeControl(Element& element);
  void SyncControl(Element& element);
  // Where a container's own pixels begin, in window pixels.
  static void Origin(const Element& container, float& x, float& y);
  PixelBox WindowBounds(const Element& element) const;
  void PaintBox(const PixelBox& box);
  static void PaintTraces(const Canvas& canvas, float x, float y);
  void PaintChildren(const Container& container, float x, float y, const PixelBox& box);
  void PaintElement(const Element& element, float x, float y);

  Window& window;
  std::vector<Element*> elements;
  std::unordered_map<const Element*, int> ids;
  // The box each windowless element was last painted in.
  std::unordered_map<const Element*, PixelBox> painted;
  DirtyBoxes dirty;
  std::vector<Element*> unsynced;
  bool whole = true;
  LayoutFit fit;
  // What of the canvas shows on the board.
  struct CanvasLook {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    Rgb Back = 0;
    bool operator==(const CanvasLook&) const = default;
  };
  CanvasLook canvasLook;
};

}  // namespace wg::web
