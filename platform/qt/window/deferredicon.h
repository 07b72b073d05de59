// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>
#include <optional>

namespace wg::qt {

// An icon read from its file only when something first asks for its
// pixels or sizes: decoding a large picture costs start-up time, and on a
// platform that shows no window icon nothing ever asks.
class DeferredIcon : public QIconEngine {
 public:
  explicit DeferredIcon(QString file);

  // The icon of `file`, read at its first use.
  static QIcon Of(const QString& file);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QString key() const override;
  QIconEngine* clone() const override;
  // Whether the file holds no picture; finding out reads it.
  bool isNull() override;

 private:
  QIcon& Loaded();
  QString file;
  std::optional<QIcon> loaded;
};

}  // namespace wg::qt
