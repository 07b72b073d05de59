// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "app/program.h"
#include "tests/qt/qtfixture.h"

namespace wg::test {

// The program as main builds it, shown and active, so that keys reach it as
// the display delivers them.
class StartedProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { App(); }
  void SetUp() override {
    p.window.show();
    p.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
  }
  // A key as the display delivers it, to whatever has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(p.window.windowHandle(), key, modifiers);
    QApplication::processEvents();
  }

  Program p;
};

}  // namespace wg::test
