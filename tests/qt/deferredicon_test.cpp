// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/window/deferredicon.h"
#include "platform/qt/window/iconafterfirstframe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "tests/qt/qtfixture.h"

namespace wg::qt {
namespace {

QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// The window icon, read late, is the same picture as read at once, at the
// sizes a desktop asks for, scaled and not.
TEST(DeferredIcon, GivesThePicturesOfTheFileItself) {
  test::App();
  const QString file = QStringLiteral(WALKGRAPH_ICON);
  const QIcon deferred = DeferredIcon::Of(file);
  const QIcon direct(file);
  ASSERT_FALSE(direct.isNull());
  EXPECT_FALSE(deferred.isNull());
  EXPECT_EQ(deferred.availableSizes(), direct.availableSizes());
  for (const int side : {16, 48, 256}) {
    SCOPED_TRACE(side);
    EXPECT_EQ(deferred.actualSize(QSize(side, side)), direct.actualSize(QSize(side, side)));
    EXPECT_EQ(Pixels(deferred.pixmap(side)), Pixels(direct.pixmap(side)));
    EXPECT_EQ(Pixels(deferred.pixmap(QSize(side, side), 2.0)), Pixels(direct.pixmap(QSize(side, side), 2.0)));
  }
  // A copy that detaches clones the engine, which reads the file on its own.
  QIcon copy = deferred;
  copy.detach();
  EXPECT_EQ(Pixels(copy.pixmap(32)), Pixels(direct.pixmap(32)));
}

// A file that cannot be read gives what the icon read at once gives.
TEST(DeferredIcon, AMissingFileGivesNoPicture) {
  test::App();
  const QString missing = QStringLiteral("/nonexistent/walkgraph.png");
  const QIcon deferred = DeferredIcon::Of(missing);
  EXPECT_EQ(deferred.isNull(), QIcon(missing).isNull());
  EXPECT_TRUE(deferred.availableSizes().isEmpty());
  EXPECT_TRUE(deferred.pixmap(32).isNull());
}

// The application's icon is given once the first frame is painted, not
// before: an X window would decode it as it is made.
TEST(IconAfterFirstFrame, ComesOnceTheFirstFrameIsPainted) {
  test::App();
  const QString file = QStringLiteral(WALKGRAPH_ICON);
  QApplication::setWindowIcon(QIcon());
  const IconAfterFirstFrame icon(file);
  QApplication::processEvents();
  EXPECT_TRUE(QApplication::windowIcon().isNull()) << "given before anything was painted";
  QWidget window;
  window.resize(64, 64);
  window.show();
  QElapsedTimer waited;
  waited.start();
  while (QApplication::windowIcon().isNull() && waited.elapsed() < 5000) QApplication::processEvents();
  ASSERT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_EQ(Pixels(QApplication::windowIcon().pixmap(48)), Pixels(QIcon(file).pixmap(48)));
  QApplication::setWindowIcon(QIcon());
}

}  // namespace
}  // namespace wg::qt
