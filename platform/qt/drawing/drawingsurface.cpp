// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing/drawingsurface.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace wg::qt {
namespace {

QSize Pixels(QSize size, qreal ratio) { return (QSizeF(size) * ratio).toSize(); }

QImage Filled(QSize pixels, qreal ratio, QColor background) {
  QImage image(pixels, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(background);
  return image;
}

QImage Resampled(const QImage& from, QSize size, qreal ratio) {
  QImage image = from.scaled(Pixels(size, ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  return image;
}

bool Same(qreal a, qreal b) { return std::abs(a - b) < 1e-6; }

// A painter takes an image's pixel ratio only from 1 upwards; below 1 (the
// canvas shown smaller than its layout) it would draw in device pixels, away
// from the pointer or off the image. The image's own ratio is set here.
void Stroke(QImage& image, const QLineF& segment, const QColor& color, qreal width) {
  QPainter p(&image);
  const qreal applied = p.deviceTransform().m11();
  const qreal ratio = image.devicePixelRatio();
  if (!Same(applied, ratio)) p.setWorldTransform(QTransform::fromScale(ratio / applied, ratio / applied));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(segment);
}

}  // namespace

qreal DrawingSurface::MasterRatioFor(qreal wanted) const {
  return std::max(MinMasterRatio, std::min(wanted, finestRatio));
}

void DrawingSurface::Fit(QSize newSize, qreal newRatio) {
  if (newSize == size && Same(newRatio, ratio)) return;
  const bool resized = newSize != size;
  size = newSize;
  ratio = newRatio;
  finestShown = std::max(finestShown, ratio);
  if (Blank()) return;
  const qreal masterRatio = MasterRatioFor(finestShown);
  if (resized || masterRatio > master.devicePixelRatio() + 1e-6) {
    // An open stroke's step is taken from the master it was drawn on.
    CommitStroke();
    // What was drawn keeps its place from the top left.
    QImage grown = Filled(Pixels(size, masterRatio), masterRatio, background);
    QPainter p(&grown);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(QPointF(0, 0), master.deviceIndependentSize()), master);
    p.end();
    master = grown;
  }
  Resample();
}

void DrawingSurface::Resample() {
  const qreal masterRatio = master.devicePixelRatio();
  shown = Same(ratio, masterRatio) ? QImage() : Resampled(master, size, ratio);
}

void DrawingSurface::Allocate() {
  const qreal masterRatio = MasterRatioFor(finestShown);
  master = Filled(Pixels(size, masterRatio), masterRatio, background);
  shown = Same(ratio, masterRatio) ? QImage() : Filled(Pixels(size, ratio), ratio, background);
}

void DrawingSurface::Wipe(QColor color) {
  // The open stroke's step ends here, the stroke stays open: held on, the
  // left button draws on after the wipe, as a stroke of its own.
  CommitStroke();
  if (!Blank()) history.Push(DrawingHistory::Make(master, nullptr, master.rect()));
  background = color;
  master = QImage();
  shown = QImage();
}

QRect DrawingSurface::DrawLine(const QLineF& segment, const QColor& color, qreal width) {
  if (Blank()) Allocate();
  if (!stroking) BeginStroke();
  if (beforeStroke.isNull()) beforeStroke = master;
  Stroke(master, segment, color, width);
  if (!shown.isNull()) Stroke(shown, segment, color, width);
  const qreal margin = width / 2 + 2;
  const QRectF box = QRectF(segment.p1(), segment.p2()).normalized().adjusted(-margin, -margin, margin, margin);
  const qreal masterRatio = master.devicePixelRatio();
  strokeBox |= QRectF(box.topLeft() * masterRatio, box.size() * masterRatio).toAlignedRect() & master.rect();
  return box.toAlignedRect();
}

void DrawingSurface::BeginStroke() {
  CommitStroke();
  stroking = true;
}

void DrawingSurface::EndStroke() {
  CommitStroke();
  stroking = false;
}

void DrawingSurface::CommitStroke() {
  if (stroking && !strokeBox.isEmpty() && !beforeStroke.isNull()) {
    history.Push(DrawingHistory::Make(beforeStroke, &master, strokeBox));
  }
  beforeStroke = QImage();
  strokeBox = QRect();
}

bool DrawingSurface::Undo() {
  EndStroke();
  const auto step = history.Undo();
  if (step) Apply(*step, false);
  return step.has_value();
}

bool DrawingSurface::Redo() {
  EndStroke();
  const auto step = history.Redo();
  if (step) Apply(*step, true);
  return step.has_value();
}

// Puts back the box's pixels before or after the step. A master that has
// grown finer since takes them enlarged.
void DrawingSurface::Apply(const DrawingHistory::Step& step, bool after) {
  if (after && step.after.isEmpty()) {
    master = QImage();
    shown = QImage();
    return;
  }
  if (Blank()) Allocate();
  const QImage pixels = DrawingHistory::Pixels(step, after);
  QPainter p(&master);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  const QRectF box = step.box;
  // The painter works in the master's logical pixels.
  p.drawImage(QRectF(box.topLeft() / step.ratio, box.size() / step.ratio), pixels);
  p.end();
  Resample();
}

void DrawingSurface::Paint(QPainter& p, const QRect& box) const {
  if (Blank()) {
    p.fillRect(box, background);
    return;
  }
  const QTransform device = p.deviceTransform();
  const qreal wanted = std::hypot(device.m11(), device.m12());
  // A picture finer than the screen (an image at ratio 2, a page) takes
  // the master, so the drawing is as sharp there as on the finest screen.
  const QImage& from = (!shown.isNull() && wanted <= shown.devicePixelRatio() + 1e-6) ? shown : master;
  const qreal r = from.devicePixelRatio();
  const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
  if (!Same(wanted, r)) p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QRectF(box), from, QRectF(QPointF(box.topLeft()) * r, QSizeF(box.size()) * r));
  p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace wg::qt
