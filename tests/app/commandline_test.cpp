// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <string>
#include <vector>

namespace wg {
namespace {

CommandLine Read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "walkgraph");
  return CommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, StartsTheWindowWithOurOptionsAndQtsOwn) {
  const struct {
    std::vector<const char*> arguments;
    bool fullScreen;
    const char* problemFile = "";
  } rows[] = {
      {{}, false},
      {{"--fullscreen"}, true},
      {{"-fullscreen"}, true},
      {{"deai.toml"}, false, "deai.toml"},
      {{"--fullscreen", "problems/deai.toml"}, true, "problems/deai.toml"},
      {{"-display", ":0", "--", "-odd.toml"}, false, "-odd.toml"},
      // Qt reads these from argv itself; they must not count as unknown, and
      // those with a value must take it along rather than leave it behind.
      {{"-platform", "offscreen"}, false},
      {{"--platform", "offscreen", "--fullscreen"}, true},
      {{"-platform=offscreen"}, false},
      {{"-display", ":0", "-geometry", "800x600+10+10"}, false},
      {{"-style", "fusion", "-reverse"}, false},
      {{"-style=fusion", "--fullscreen"}, true},
      {{"-session", "1234abcd", "-name", "lesson", "-qwindowtitle", "Lesson"}, false},
      {{"-platformtheme", "gtk3", "-stylesheet", "board.qss", "-widgetcount", "-sync"}, false},
  };
  for (const auto& row : rows) {
    const CommandLine command = Read(row.arguments);
    const std::string line = row.arguments.empty() ? "(none)" : row.arguments.front();
    EXPECT_TRUE(command.Starts()) << line << ": " << command.Errors().toStdString();
    EXPECT_EQ(command.FullScreen(), row.fullScreen) << line;
    EXPECT_EQ(command.ProblemFile().toStdString(), row.problemFile) << line;
    EXPECT_EQ(command.Status(), 0) << line;
    EXPECT_TRUE(command.Output().isEmpty()) << line;
    EXPECT_TRUE(command.Errors().isEmpty()) << line;
  }
}

// Qt reads its options only as "-name value": written with "=", or with two
// dashes, each reaches it in that form, with the value it was given.
TEST(CommandLine, QtsOptionsReachQtAsItReadsThem) {
  const struct {
    std::vector<const char*> arguments;
    QStringList qt;
    const char* display;  // the value of -display, as DisplayCheck names it
  } rows[] = {
      {{}, {}, ""},
      {{"--platform=offscreen"}, {"-platform", "offscreen"}, ""},
      {{"-platform=offscreen"}, {"-platform", "offscreen"}, ""},
      {{"-platform", "offscreen"}, {"-platform", "offscreen"}, ""},
      {{"--geometry=800x600", "--style=Fusion"}, {"-geometry", "800x600", "-style", "Fusion"}, ""},
      {{"--display=:1"}, {"-display", ":1"}, ":1"},
      {{"--display", ":2", "--fullscreen"}, {"-display", ":2", "--fullscreen"}, ":2"},
      {{"--qwindowtitle=a=b"}, {"-qwindowtitle", "a=b"}, ""},
      {{"--reverse", "-sync"}, {"-reverse", "-sync"}, ""},
      {{"-fullscreen"}, {"-fullscreen"}, ""},
  };
  for (const auto& row : rows) {
    const CommandLine command = Read(row.arguments);
    const std::string line = row.arguments.empty() ? "(none)" : row.arguments.front();
    ASSERT_TRUE(command.Starts()) << line << ": " << command.Errors().toStdString();
    EXPECT_EQ(command.QtArguments(), QStringList{"walkgraph"} + row.qt) << line << ": "
                                                                        << command.QtArguments().join(' ').toStdString();
    EXPECT_EQ(command.QtValue("display").toStdString(), row.display) << line;
  }
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithoutTheWindow) {
  const QString version = QStringLiteral("walkgraph " WALKGRAPH_VERSION "\n");
  const struct {
    std::vector<const char*> arguments;
    bool help;
  } rows[] = {
      {{"--help"}, true},      {{"-h"}, true},          {{"--fullscreen", "--help"}, true},
      {{"--version"}, false},  {{"-v"}, false},         {{"-platform", "xcb", "--version"}, false},
  };
  for (const auto& row : rows) {
    const CommandLine command = Read(row.arguments);
    const char* line = row.arguments.back();
    EXPECT_FALSE(command.Starts()) << line;
    EXPECT_EQ(command.Status(), 0) << line;
    EXPECT_TRUE(command.Errors().isEmpty()) << line;
    if (row.help) {
      EXPECT_EQ(command.Output(), CommandLine::Usage()) << line;
    } else {
      EXPECT_EQ(command.Output(), version) << line;
    }
  }
}

TEST(CommandLine, UsageErrorsGoToStandardErrorWithStatusTwo) {
  const struct {
    std::vector<const char*> arguments;
    const char* message;
  } rows[] = {
      {{"--bogus"}, "walkgraph: Unknown option 'bogus'."},
      {{"-x"}, "walkgraph: Unknown option 'x'."},
      {{"--fullscreen=yes"}, "walkgraph: Unexpected value after '--fullscreen'."},
      {{"--help", "--frobnicate"}, "walkgraph: Unknown option 'frobnicate'."},
      {{"-platform"}, "walkgraph: Missing value after '-platform'."},
      {{"lesson.toml", "other.toml"}, "walkgraph: unexpected argument 'other.toml'."},
      {{"--", "lesson.toml", "--fullscreen"}, "walkgraph: unexpected argument '--fullscreen'."},
      // A flag of Qt's given a value is refused, not passed by.
      {{"--reverse=yes"}, "walkgraph: Unexpected value after '--reverse'."},
      {{"-sync=1"}, "walkgraph: Unexpected value after '-sync'."},
      {{"--platform="}, "walkgraph: Empty value for '-platform'."},
      {{"-style", ""}, "walkgraph: Empty value for '-style'."},
  };
  for (const auto& row : rows) {
    const CommandLine command = Read(row.arguments);
    EXPECT_FALSE(command.Starts()) << row.message;
    EXPECT_EQ(command.Status(), 2) << row.message;
    EXPECT_TRUE(command.Output().isEmpty()) << row.message;
    EXPECT_TRUE(command.Errors().startsWith(QString::fromUtf8(row.message) + "\n\n"))
        << command.Errors().toStdString();
    EXPECT_TRUE(command.Errors().endsWith(CommandLine::Usage())) << row.message;
  }
}

// What --help tells: what the program is, every option of ours, Qt's, the keys.
TEST(CommandLine, UsageNamesTheProgramItsOptionsAndItsKeys) {
  const QString usage = CommandLine::Usage();
  EXPECT_TRUE(usage.startsWith("Usage: walkgraph [options] [FILE]\n")) << usage.toStdString();
  for (const char* text : {"distance-time graphs", "-h, --help", "-v, --version", "--fullscreen", "-platform",
                           "-display", "F11", "Esc", "PageDown", "Tab, Shift+Tab", "Space", "← →", "↑ ↓",
                           "Ctrl+C", "Ctrl+O", "Ctrl+E", "Ctrl+S", "FILE", "Ctrl+P", "Ctrl+Z", "Ctrl+Shift+Z, Ctrl+Y"}) {
    EXPECT_TRUE(usage.contains(QString::fromUtf8(text))) << text;
  }
  // Qt's options are named together in one line, not listed one by one.
  EXPECT_FALSE(usage.contains("--platformpluginpath"));
  EXPECT_FALSE(usage.contains("<executable_name>"));
}

// The installed command as a shell runs it, with no display of any kind: any
// attempt at a window would end the program with Qt's error instead.
TEST(CommandLine, TheProgramAnswersWithNoDisplay) {
  int argc = 1;
  char name[] = "commandline_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(variable);
  }
  const struct {
    QStringList arguments;
    int status;
    const char* output;  // the start of standard output
    const char* errors;  // the start of standard error
  } rows[] = {
      {{"--help"}, 0, "Usage: walkgraph [options] [FILE]\n", ""},
      {{"--version"}, 0, "walkgraph " WALKGRAPH_VERSION "\n", ""},
      {{"--bogus"}, 2, "", "walkgraph: Unknown option 'bogus'.\n\nUsage: walkgraph [options] [FILE]\n"},
      // A problem file is read before the display is looked for: a fault is
      // one line, status 2, and no usage.
      {{"/nonexistent/lesson.toml"}, 2, "", "/nonexistent/lesson.toml: ファイルを開けません\n"},
      {{WALKGRAPH_TESTS "/faulty.toml"}, 2, "",
       WALKGRAPH_TESTS "/faulty.toml:6:10: 道のりは正の数でなければなりません（0）\n"},
  };
  for (const auto& row : rows) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(WALKGRAPH_PROGRAM, row.arguments);
    ASSERT_TRUE(program.waitForFinished(30000)) << row.output;
    const QString line = row.arguments.join(' ');
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << line.toStdString();
    EXPECT_EQ(program.exitCode(), row.status) << line.toStdString();
    // Each stream starts with the row's text, and is empty where that is.
    const auto Check = [&line](const QByteArray& stream, const char* start) {
      const std::string text = stream.toStdString();
      if (*start == '\0') {
        EXPECT_EQ(text, "") << line.toStdString();
      } else {
        EXPECT_EQ(text.substr(0, std::string(start).size()), start) << line.toStdString();
        // A fault of a problem file is the one line alone.
        if (std::string(start).back() == '\n' && std::string(start).find(".toml") != std::string::npos) {
          EXPECT_EQ(text, start) << line.toStdString();
        }
      }
    };
    Check(program.readAllStandardOutput(), row.output);
    Check(program.readAllStandardError(), row.errors);
  }
}

}  // namespace
}  // namespace wg
