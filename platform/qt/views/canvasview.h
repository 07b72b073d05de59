// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <functional>

#include "platform/elements/canvas.h"
#include "platform/qt/views/board.h"
#include "platform/qt/drawing/drawingsurface.h"
#include "platform/qt/views/windowlesstracker.h"

namespace wg::qt {

// The client area of the canvas: the drawing layer at the device's pixel
// ratio times the form's scale, the windowless elements over it, the mouse
// in canvas pixels.
class CanvasClient : public QWidget, public DrawingLayer, public TraceLayer {
 public:
  CanvasClient(Canvas& model, QWidget* parent);
  ~CanvasClient() override;

  void Wipe(Rgb color) override;
  void DrawLine(float x1, float y1, float x2, float y2, Rgb color, float width) override;
  void TracesChanged(const std::optional<TraceBox>& box) override;
  const DrawingSurface& Surface() const { return surface; }
  // Take back and bring back a step of the drawing; false when there is none.
  bool Undo();
  bool Redo();
  // What a screen reader hears after the canvas's name, asked anew each time.
  void SetReaderDescription(std::function<QString()> value) { readerDescription = std::move(value); }
  QString ReaderDescription() const { return readerDescription ? readerDescription() : QString(); }
  // The name a screen reader gives the group of its option buttons.
  void SetPaletteName(QString value) { paletteName = std::move(value); }
  const QString& PaletteName() const { return paletteName; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void FitLayer();
  // Paints what lies beneath the elements in a box: the drawing layer (or
  // the canvas's colour), then the traces.
  void PaintDrawing(QPainter& p, const QRect& box, bool onDevicePixels);
  void PaintLayer(QPainter& p, const QRect& box, bool onDevicePixels);
  // Paints the canvas's traces over the drawing, in canvas pixels times `scale`.
  void PaintTraces(QPainter& p, const QRect& box, qreal scale) const;
  Canvas& model;
  DrawingSurface surface;
  Board board;
  WindowlessTracker tracker;
  std::function<QString()> readerDescription;
  QString paletteName;
};

// The canvas element: a sunken border 2 layout pixels wide around its client area.
class CanvasView : public QFrame, public ElementObserver {
 public:
  CanvasView(Canvas& model, QWidget* parent);
  ~CanvasView() override { model.SetObserver(nullptr); }
  void ElementChanged(Element&) override { Sync(); }
  CanvasClient* Client() const { return client; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Sync();
  Canvas& model;
  CanvasClient* client;
};

}  // namespace wg::qt
