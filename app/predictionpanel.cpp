// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/predictionpanel.h"

#include <QEvent>
#include <QMouseEvent>
#include <algorithm>

#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/windowedsync.h"

namespace wg {
namespace {

// In canvas pixels: the plot's width, from the canvas's foot up.
constexpr qreal Left = 60;
constexpr qreal Width = 620;
constexpr qreal Foot = 570;
constexpr qreal LineHeight = 20;
constexpr float FontPx = 16;

}  // namespace

PredictionPanel::PredictionPanel(QWidget& canvas) : QLabel(&canvas) {
  setObjectName(QStringLiteral("predictionPanel"));
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Nearly opaque: the graph's lines beneath still show through.
  setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 240, 230); color: black;"
                               " border: 1px solid #808080; padding: 2px 6px; }"));
  canvas.installEventFilter(this);
  hide();
}

void PredictionPanel::ShowLines(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(line);
  setText(text);
  shown = static_cast<int>(lines.size());
  setVisible(shown > 0);
  Place();
  raise();
}

void PredictionPanel::Place() {
  if (shown == 0) return;
  const QWidget& canvas = *parentWidget();
  const qreal scale = qt::LayoutScaleOf(canvas);
  setFont(qt::CaptionFont({FontPx * static_cast<float>(scale), false}, text()));
  // Some faces set their lines further apart than the layout's (Noto's and
  // Droid's at 16 pixels): the panel grows up to hold them whole, a pixel
  // more for where its edges fall.
  const qreal height = std::max(shown * LineHeight + 8, (sizeHint().height() + 1) / scale);
  setGeometry(qt::ScaledBox(QRectF(Left, Foot - height, Width, height), scale));
}

bool PredictionPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) Place();
  return QLabel::eventFilter(watched, event);
}

void PredictionPanel::mousePressEvent(QMouseEvent* event) {
  hide();
  event->accept();
}

}  // namespace wg
