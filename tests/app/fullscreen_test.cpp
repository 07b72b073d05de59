// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "app/commandline.h"
#include "app/program.h"
#include "tests/qt/qtfixture.h"

namespace wg {
namespace {

// The window as main shows it, from what the command line says.
TEST(FullScreenOption, ShowsTheWindowFullScreenOnlyWhenAsked) {
  // Qt needs its application object before any widget is made, so this comes ahead of the first
  // Program.
  test::App();
  const struct {
    std::vector<const char*> arguments;
    bool fullScreen;
  } rows[] = {
      {{"walkgraph"}, false},
      {{"walkgraph", "--fullscreen"}, true},
      {{"walkgraph", "-style", "fusion", "-fullscreen"}, true},
  };
  for (const auto& row : rows) {
    const CommandLine command(static_cast<int>(row.arguments.size()), row.arguments.data());
    ASSERT_TRUE(command.Starts()) << command.Errors().toStdString();
    // Each row gets a window of its own, so the state left by a full-screen row cannot carry over
    // into the next.
    Program program;
    command.Show(program.window);
    // Lets Qt deliver the events that showing has queued before the window's state is read.
    QApplication::processEvents();
    const char* line = row.arguments.back();
    EXPECT_TRUE(program.window.isVisible()) << line;
    EXPECT_EQ(program.window.isFullScreen(), row.fullScreen) << line;
    EXPECT_EQ(program.window.windowState().testFlag(Qt::WindowFullScreen), row.fullScreen) << line;
  }
}

}  // namespace
}  // namespace wg
