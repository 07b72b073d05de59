// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/textboxview.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionFrame>
#include <cmath>

#include "platform/qt/board.h"
#include "platform/qt/fonts.h"
#include "platform/qt/syncqueue.h"
#include "platform/qt/windowedsync.h"

namespace wg::qt {
namespace {

Qt::Alignment ToQt(Alignment align) {
  switch (align) {
    case Alignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The line edit's own margins around its text line.
constexpr int HorizontalMargin = 2;

// A text shaped once and kept: the clock shows 501 texts in a run and the
// same ones in the next; a text typed in is kept too, up to this many.
constexpr int KeptTexts = 2048;

}  // namespace

TextBoxView::TextBoxView(TextBox& model, QWidget* parent) : QLineEdit(parent), model(model) {
  setObjectName(QString::fromStdString(model.FullName()));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  setPalette(palette);
  setTextMargins(0, 0, 0, 0);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { this->model.SetText(text.toStdString()); });
  model.SetObserver(this);
  Sync();
}

TextBoxView::~TextBoxView() {
  SyncQueue::Cancel(this);
  model.SetObserver(nullptr);
}

void TextBoxView::ElementChanged(Element&) {
  if (syncPending) return;
  syncPending = true;
  SyncQueue::Later(this, [this] {
    syncPending = false;
    Sync();
  });
}

void TextBoxView::Sync() {
  SyncGeometry(*this, model);
  SyncFont(*this, model.Font());
  if (alignment() != ToQt(model.Align())) setAlignment(ToQt(model.Align()));
  if (Resting()) {
    // Repaints the container beneath, which paints the text.
    update();
    return;
  }
  const QString text = QString::fromStdString(model.Text());
  if (this->text() != text) setText(text);
}

void TextBoxView::focusInEvent(QFocusEvent* event) {
  // The line edit takes over with the element's text, before a Tab selects it.
  const QString text = QString::fromStdString(model.Text());
  if (this->text() != text) setText(text);
  QLineEdit::focusInEvent(event);
  update();
}

void TextBoxView::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  update();
}

void TextBoxView::paintEvent(QPaintEvent* event) {
  if (Resting()) return;
  QLineEdit::paintEvent(event);
}

void TextBoxView::PaintResting(QWidget& container, QPainter& p, const QRegion& dirty, bool onDevicePixels) {
  for (QObject* child : container.children()) {
    auto* box = dynamic_cast<TextBoxView*>(child);
    if (box == nullptr || !box->isVisibleTo(&container) || !box->Resting() || !dirty.intersects(box->geometry())) {
      continue;
    }
    p.save();
    p.translate(box->pos());
    box->PaintRestingBox(p, onDevicePixels);
    p.restore();
  }
}

// The style's panel, drawn once per size, look and pixel ratio.
void TextBoxView::PaintFrame(QPainter& p) {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const qreal ratio = devicePixelRatioF();
  const QString key = QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(width())
                          .arg(height())
                          .arg(ratio)
                          .arg(int(panel.state))
                          .arg(palette().cacheKey());
  if (key != frameKey) {
    frame = QPixmap(size() * ratio);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    QPainter q(&frame);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &q, this);
    q.end();
    frameKey = key;
  }
  p.drawPixmap(0, 0, frame);
}

const QStaticText& TextBoxView::Shaped(const QString& text) {
  if (shapedFont != font() || shaped.size() >= KeptTexts) {
    shaped.clear();
    shapedFont = font();
  }
  auto at = shaped.find(text);
  if (at == shaped.end()) {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), shapedFont);
    at = shaped.insert(text, laid);
  }
  return *at;
}

// Where QLineEdit puts its text line: inside the style's contents rectangle,
// the line edit's margins, centred down, aligned across by the text's width.
void TextBoxView::PaintRestingBox(QPainter& p, bool onDevicePixels) {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  if (onDevicePixels) {
    PaintFrame(p);
  } else {
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
  }
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  const QString text = QString::fromStdString(model.Text());
  if (text.isEmpty()) return;
  const QFontMetrics metrics(font());
  const int lineHeight = std::max(metrics.boundingRect(text).height(), metrics.height());
  const QRect line(contents.x() + HorizontalMargin, contents.y() + (contents.height() - lineHeight + 1) / 2,
                   contents.width() - 2 * HorizontalMargin, lineHeight);
  const QStaticText& laid = Shaped(text);
  const int used = static_cast<int>(std::lround(laid.size().width())) + 1;
  int scroll = 0;
  if (used <= line.width()) {
    if (model.Align() == Alignment::Right) scroll = used - line.width() + 1;
    if (model.Align() == Alignment::Center) scroll = (used - line.width()) / 2;
  }
  p.setClipRect(contents, Qt::IntersectClip);
  p.setFont(shapedFont);
  p.setPen(palette().color(QPalette::Text));
  p.drawStaticText(QPointF(line.left() - scroll, line.top()), laid);
}

}  // namespace wg::qt
