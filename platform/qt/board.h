// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <functional>
#include <vector>

#include "platform/container.h"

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
// ratio.
class Board {
 public:
  // Paints what lies beneath every element into a box of widget pixels; the
  // painter is unscaled and `onDevicePixels` as for PaintElement.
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
  // Gives whether it painted onto the pixels the screen shows (see
  // OnScreenPixels), for what the caller paints over it.
  bool Paint(QPainter& p, const QRegion& dirty, QSize size, qreal scale, qreal screenRatio);

  // Whether the painter puts widget pixels straight onto whole device pixels
  // of `ratio`, so that a picture made at that ratio can be copied as it is.
  static bool OnScreenPixels(const QPainter& p, qreal ratio);

 private:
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
  // The window's plain colour or what lies beneath, box by box.
  void FillBeneath(QPainter& p, const QRegion& dirty, bool onDevicePixels);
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
  qreal drawnScale = 0, drawnRatio = 0;
  QSize drawnSize;
};

}  // namespace wg::qt
