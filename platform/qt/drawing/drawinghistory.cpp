// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/drawing/drawinghistory.h"

#include <cstring>

namespace wg::qt {
namespace {

// The fastest level: a stroke's box is mostly one colour, which packs small
// at any level, and the press of a key must not wait for a slow one.
constexpr int Level = 1;

QByteArray Pack(const QImage& image, QRect box) {
  const QImage part = image.copy(box).convertToFormat(QImage::Format_RGB32);
  return qCompress(part.constBits(), static_cast<qsizetype>(part.sizeInBytes()), Level);
}

}  // namespace

DrawingHistory::Step DrawingHistory::Make(const QImage& before, const QImage* after, QRect box) {
  box &= before.rect();
  Step step{box, before.devicePixelRatio(), Pack(before, box), {}};
  if (after != nullptr) step.after = Pack(*after, box);
  return step;
}

QImage DrawingHistory::Pixels(const Step& step, bool after) {
  const QByteArray raw = qUncompress(after ? step.after : step.before);
  QImage image(step.box.size(), QImage::Format_RGB32);
  // Rows of RGB32 are whole words, so the copy's rows lie end to end.
  if (raw.size() != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), raw.constData(), static_cast<std::size_t>(raw.size()));
  return image;
}

void DrawingHistory::Push(Step step) {
  const auto size = static_cast<std::size_t>(step.before.size() + step.after.size());
  steps.Push(std::move(step), size);
}

std::optional<DrawingHistory::Step> DrawingHistory::Undo() {
  const Step* step = steps.Undo();
  return step != nullptr ? std::optional<Step>(*step) : std::nullopt;
}

std::optional<DrawingHistory::Step> DrawingHistory::Redo() {
  const Step* step = steps.Redo();
  return step != nullptr ? std::optional<Step>(*step) : std::nullopt;
}

void DrawingHistory::Clear() { steps.Clear(); }

}  // namespace wg::qt
