// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/window/deferredicon.h"

#include <utility>

namespace wg::qt {

// Passes each request for pixels, sizes or emptiness to a real QIcon, which Loaded() builds from
// the path on the first such call and keeps for later ones. key() and clone() leave it unbuilt.
DeferredIcon::DeferredIcon(QString file) : file(std::move(file)) {}

// The QIcon takes ownership of the engine.
QIcon DeferredIcon::Of(const QString& file) { return QIcon(new DeferredIcon(file)); }

QIcon& DeferredIcon::Loaded() {
  if (!loaded) loaded.emplace(file);
  return *loaded;
}

void DeferredIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
  Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return Loaded().actualSize(size, mode, state);
}

QPixmap DeferredIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return Loaded().pixmap(size, mode, state);
}

QList<QSize> DeferredIcon::availableSizes(QIcon::Mode mode, QIcon::State state) {
  return Loaded().availableSizes(mode, state);
}

QString DeferredIcon::key() const { return QStringLiteral("wg::qt::DeferredIcon"); }

// Hands on only the path, so a copy builds its own icon when first asked, even if this one is
// already loaded.
QIconEngine* DeferredIcon::clone() const { return new DeferredIcon(file); }

bool DeferredIcon::isNull() { return Loaded().isNull(); }

}  // namespace wg::qt
