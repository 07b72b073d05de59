// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <vector>

#include "platform/elements/container.h"

class QPainter;

namespace wg::qt {

// The windowless elements of one container, painted from the back to the
// front over what lies beneath them. An element that has not changed since
// the board was shown is still: each still element is drawn once into a
// picture of its own box at the screen's resolution and copied into each
// dirty box it meets, in stacking order, and only what moves is painted
// over them. What lies beneath, when it is more than a plain colour, is kept
// together with the backmost still elements in one opaque picture, so that
// most of a dirty box is one plain copy, and brought up to date where what
// lies beneath changes. The pictures are made again at a new scale or pixel
// ratio, or where the widget comes to lie otherwise between the screen's
// device pixels.
class Board {
 public:
  // Paints what lies beneath every element into a box. With
  // `onDevicePixels` the painter paints the screen's device pixels one for
  // one and `box` is in them, counted from the first device pixel of the
  // widget (see Paint); otherwise the box is in widget pixels and the
  // painter unscaled.
  using Beneath = std::function<void(QPainter& p, const QRect& box, bool onDevicePixels)>;

  // `back`, when valid, is an opaque colour beneath everything, drawn into
  // the backmost picture; otherwise `beneath` paints it at every paint.
  Board(const Container& container, QColor back, Beneath beneath = {});

  // The element has changed: from now on it is painted where it moves.
  // True for the first element to move: the screen then shows what was
  // painted straight onto it, whose antialiased text may differ from the
  // pictures by a shade, so the whole board is to be painted once anew.
  bool Moved(const Element& element);
  // What lies beneath changed in `box` (widget pixels).
  void BeneathChanged(const QRect& box);
  // Paints the region `dirty` of a widget of `size` pixels showing the
  // container at `scale` on a screen of `screenRatio`, with whatever
  // transform the painter has. Only a painter that draws onto the screen's
  // own pixels copies the kept pictures; any other (an image at another
  // ratio, a PDF, a printer) has everything painted anew at its resolution.
  // On the screen every device pixel that Qt's clip gives the region is
  // painted, and the pictures are drawn on the window's device pixels: a
  // widget whose origin falls between two of them at a fractional ratio
  // has its pictures drawn that fraction off their own pixels, so that what
  // they show is what painting the same elements straight onto the screen
  // shows, and a box repainted alone shows what a repaint of everything does.
  // Gives whether it painted onto the pixels the screen shows (see
  // OnScreenPixels), for what the caller paints over it.
  bool Paint(QPainter& p, const QRegion& dirty, QSize size, qreal scale, qreal screenRatio);

  // Whether the painter puts widget pixels straight onto whole device pixels
  // of `ratio`, so that a picture made at that ratio can be copied as it is.
  static bool OnScreenPixels(const QPainter& p, qreal ratio);

 private:
  // Where the widget's pixels fall on the screen's device pixels: the
  // device pixel `corner` is the kept pictures' pixel (0, 0), and the
  // widget's own origin lies `phase` from it, less than a pixel.
  struct Grid {
    QTransform device;  // the painter's, from widget pixels to the screen's
    QPoint corner;
    QPointF phase;
    // The pictures' pixels that Qt's clip gives a box of widget pixels.
    QRect Of(const QRect& box) const;
  };
  // One still element's picture and the device pixels it covers.
  struct Piece {
    QRect bounds;
    QImage picture;
  };
  struct Run {
    bool still;
    std::vector<const Element*> elements;  // back to front
    std::vector<Piece> pieces;
    bool drawn = false;
  };
  void Split();
  void Draw(Run& run, qreal scale, qreal ratio, QSize size);
  void Compose(QSize size, qreal scale, qreal ratio);
  // The window's plain colour or what lies beneath, box by box, in widget
  // pixels (`onGrid` false) or on the screen's pixels.
  void FillBeneath(QPainter& p, const QRegion& dirty, bool onGrid, qreal ratio);
  void PaintDirectly(QPainter& p, const QRegion& dirty, qreal scale);
  // Before any element has moved, at a pixel ratio of one: every element
  // painted where it meets the dirty region, without pictures.
  void PaintUnmoved(QPainter& p, const QRegion& dirty, qreal scale, qreal ratio);

  const Container& container;
  QColor back;
  Beneath beneath;
  QHash<const Element*, bool> moving;
  std::vector<Run> runs;
  QImage base;
  QRegion staleBase;
  bool split = false;
  Grid grid;
  qreal drawnScale = 0, drawnRatio = 0;
  QSize drawnSize;
  QPointF drawnPhase;
};

}  // namespace wg::qt
