// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/services/captionlayout.h"
#include "platform/services/dirtyboxes.h"
#include "platform/elements/element.h"
#include "platform/services/layoutfit.h"
#include "platform/elements/window.h"

namespace wg {
class Canvas;
class Container;
class Label;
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
  // The whole board as it stands, painted into the page's picture at
  // `ratio` device pixels per layout pixel; the board itself is left as
  // it was.
  void PaintPicture(float ratio);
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
  // Paints the children of `container` from the `from`th to the `to`th,
  // counted from the back.
  void PaintChildren(const Container& container, float x, float y, const PixelBox& box, std::size_t from,
                     std::size_t to);
  // The still back of the window and of the canvas, kept as pictures.
  void Keep();
  void PaintCanvasBack(const Canvas& canvas, const PixelBox& box, bool layer);
  static void PaintTraces(const Canvas& canvas, float x, float y);
  void PaintElement(const Element& element, float x, float y);
  void PaintLabel(const Label& label, float x, float y);

  Window& window;
  std::vector<Element*> elements;
  std::unordered_map<const Element*, int> ids;
  // The box each windowless element was last painted in, and a line's
  // ends, width and colour.
  struct Look {
    PixelBox Box;
    bool Visible = false;
    bool IsLine = false;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Width = 0;
    Rgb Color = 0;
    bool Dashed = false;
  };
  Look LookOf(const Element& element) const;
  // Marks what a windowless element's change repaints: a line that grows
  // from the same end along the same way only its new piece at the tip,
  // anything else its old and new box.
  void MarkChange(const Element& element);
  std::unordered_map<const Element*, Look> painted;
  std::vector<const Element*> changed;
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
  // A label's caption laid out once, by the label's number, until the label
  // changes: a run repaints the labels its lines cross at every step.
  std::vector<std::vector<CaptionPiece>> laidLabels;
  // The page keeps two pictures at the board's resolution: the window's
  // background and its backmost windowless children up to the first that
  // has changed since the board was last painted whole, and the same of
  // the canvas (its border, its paper and its still children; the drawing
  // lies above them, so the canvas's is copied only while nothing is
  // drawn). A box is copied from them and only what lies in front is
  // painted over it.
  struct Kept {
    const Container* Of = nullptr;
    std::size_t Depth = 0;
    bool Fresh = false;
  };
  Kept keptWindow;
  Kept keptCanvas;
  const Canvas* keptCanvasOf = nullptr;
  // A picture of the board is painted whole, at its own resolution.
  bool picture = false;
};

}  // namespace wg::web
