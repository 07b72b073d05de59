// SPDX-License-Identifier: GPL-3.0-or-later
// walkgraph-drawing-bench: what the canvas's drawing costs as a lesson goes
// on. Each figure is measured after a long lesson beside the same after one
// segment, in the same run, as medians of repeats. Prints a table.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/median.h"
#include "platform/qt/drawing/drawingsurface.h"

using wg::bench::Median;

namespace {

using wg::qt::DrawingSurface;

constexpr QSize Canvas(725, 573);
constexpr int Repeats = 15;

double MedianMs(int repeats, const std::function<void()>& work) {
  std::vector<double> ms;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return Median(ms);
}

// A lesson's worth of free-hand strokes: `segments` short moves, in strokes
// of 500, wandering over the canvas, some of them with the eraser.
void Draw(DrawingSurface& s, int segments) {
  QRandomGenerator random(7);
  QPointF at(300, 300);
  for (int i = 0; i < segments; ++i) {
    if (i % 500 == 0) s.BeginStroke();
    const QPointF next(std::clamp(at.x() + random.bounded(-6, 7), 0.0, 724.0),
                       std::clamp(at.y() + random.bounded(-6, 7), 0.0, 572.0));
    const bool eraser = (i / 500) % 5 == 4;
    s.DrawLine(QLineF(at, next), eraser ? QColor(Qt::white) : QColor(Qt::red), eraser ? 15 : 3);
    at = next;
    if (i % 500 == 499) s.EndStroke();
  }
  s.EndStroke();
}

DrawingSurface Lesson(int segments) {
  DrawingSurface s;
  s.SetBackground(Qt::white);
  s.SetFinestRatio(2);
  s.Fit(Canvas, 1);
  Draw(s, segments);
  return s;
}

qint64 Bytes(const DrawingSurface& s) {
  qint64 bytes = s.History().Bytes() + s.Master().sizeInBytes();
  if (&s.Image() != &s.Master()) bytes += s.Image().sizeInBytes();
  return bytes;
}

void Row(const char* figure, double measured, double reference, const char* unit, const char* goal) {
  std::printf("| %s | %.3f %s | %.3f %s | %.3f | %s |\n", figure, measured, unit, reference, unit, measured / reference,
              goal);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  constexpr int Long = 100'000;
  DrawingSurface longLesson = Lesson(Long);
  DrawingSurface shortLesson = Lesson(1);

  // A change of scale and back: the projector's 1.572 and the layout's own.
  const auto rescale = [](DrawingSurface& s) {
    return MedianMs(Repeats, [&s] {
      s.Fit(Canvas, 1080.0 / 687);
      s.Fit(Canvas, 1);
    }) / 2;
  };
  // Interleaved, so a machine that grows busier weighs on both alike.
  std::vector<double> longRescale, shortRescale;
  for (int round = 0; round < 5; ++round) {
    longRescale.push_back(rescale(longLesson));
    shortRescale.push_back(rescale(shortLesson));
  }

  const auto undoRedo = [](DrawingSurface& s) {
    return MedianMs(Repeats, [&s] {
      s.Undo();
      s.Redo();
    }) / 2;
  };
  const double longUndo = undoRedo(longLesson);
  const double shortUndo = undoRedo(shortLesson);

  // One segment on the layer (master and shown) beside one into a single
  // image at the shown resolution, as a layer without a master would.
  DrawingSurface layer = Lesson(1);
  QImage single(Canvas, QImage::Format_RGB32);
  single.fill(Qt::white);
  const int segments = 2000;
  const double layerMs = MedianMs(Repeats, [&layer] { Draw(layer, segments); }) / segments;
  const double singleMs = MedianMs(Repeats, [&single] {
    QRandomGenerator random(7);
    QPointF at(300, 300);
    for (int i = 0; i < segments; ++i) {
      const QPointF next(std::clamp(at.x() + random.bounded(-6, 7), 0.0, 724.0),
                         std::clamp(at.y() + random.bounded(-6, 7), 0.0, 572.0));
      QPainter p(&single);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(QLineF(at, next));
      at = next;
    }
  }) / segments;

  std::printf("Drawing layer of the canvas (%d x %d), offscreen, medians of %d\n\n", Canvas.width(), Canvas.height(),
              Repeats);
  std::printf("| figure | measured | reference | ratio | goal |\n|---|---|---|---|---|\n");
  Row("rescale after 100,000 segments / after one", Median(longRescale), Median(shortRescale), "ms", "≤ 1.5");
  Row("memory after 100,000 segments / after one", Bytes(longLesson) / 1048576.0, Bytes(shortLesson) / 1048576.0,
      "MiB", "bounded (100 steps)");
  // What a step costs follows its box: the last stroke of the long lesson
  // wanders over 500 segments, the short one is a single segment.
  Row("undo and redo, a stroke of 500 segments / of one", longUndo, shortUndo, "ms", "—");
  Row("one segment, master and shown / into one image", layerMs * 1000, singleMs * 1000, "µs", "—");
  return 0;
}
