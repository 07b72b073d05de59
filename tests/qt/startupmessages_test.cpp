// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says on stderr when it starts where it cannot show itself
// properly, run as a child process as a teacher would start it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace {

struct Outcome {
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::CrashExit;
  QStringList lines;  // stderr, line by line
};

// The child's environment: this one without the platform and display
// variables the test runner sets, then `set` on top ("NAME=value").
QProcessEnvironment Environment(const QTemporaryDir& runtime, const QStringList& set) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) env.remove(name);
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  for (const QString& pair : set) env.insert(pair.section('=', 0, 0), pair.section('=', 1));
  return env;
}

QStringList Lines(const QByteArray& bytes) { return QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts); }

Outcome RunToEnd(const QString& program, const QStringList& args, const QStringList& set) {
  QTemporaryDir runtime;
  QProcess child;
  child.setProcessEnvironment(Environment(runtime, set));
  child.start(program, args);
  Outcome run;
  if (!child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    return run;
  }
  run.exitCode = child.exitCode();
  run.status = child.exitStatus();
  run.lines = Lines(child.readAllStandardError());
  return run;
}

// A fontconfig setup with only Latin faces, as on a desktop without the
// Japanese font packages.
class LatinFontsOnly {
 public:
  LatinFontsOnly() {
    QDir(dir.path()).mkdir("cache");
    const QString faces =
        QDir("/usr/share/fonts/truetype/dejavu").exists() ? "/usr/share/fonts/truetype/dejavu" : dir.filePath("none");
    QFile conf(dir.filePath("fonts.conf"));
    conf.open(QIODevice::WriteOnly);
    conf.write(QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                   .arg(faces, dir.filePath("cache"))
                   .toUtf8());
  }
  QString Setting() const { return "FONTCONFIG_FILE=" + dir.filePath("fonts.conf"); }

 private:
  QTemporaryDir dir;
};

TEST(StartUpMessages, WithoutADisplayTwoLinesAndStatusOne) {
  const struct {
    const char* situation;
    QStringList args;
    QStringList set;
    const char* reason;  // after "no display could be opened ...: "
  } rows[] = {
      {"no DISPLAY", {}, {}, "DISPLAY is not set."},
      {"a display that cannot be opened", {}, {"DISPLAY=:4849"}, "the display \":4849\" named in DISPLAY cannot be reached."},
      {"a display given on the command line", {"-display", ":4850"}, {}, "the display \":4850\" given by -display cannot be reached."},
      {"a display given with =", {"--display=:4851"}, {"DISPLAY=:4849"},
       "the display \":4851\" given by -display cannot be reached."},
      {"no Wayland compositor", {}, {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=walkgraph-test-nowhere"},
       "the platform \"wayland\" named in QT_QPA_PLATFORM cannot be started."},
      {"a Wayland session without one, X not set either", {},
       {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=walkgraph-test-nowhere"}, "DISPLAY is not set."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.situation);
    const Outcome run = RunToEnd(WALKGRAPH_BIN, row.args, row.set);
    // A normal exit: Qt's abort would be a crash with a core dump.
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 2) << run.lines.join('\n').toStdString();
    EXPECT_EQ(run.lines[0].toStdString(),
              std::string("walkgraph: no display could be opened to show the window on: ") + row.reason);
    EXPECT_TRUE(run.lines[1].contains("xvfb-run")) << run.lines[1].toStdString();
  }
}

// With no display at all, the offscreen platform asked for on the command
// line, in either spelling, is the one Qt starts: the window comes up and
// stays until it is ended.
TEST(StartUpMessages, ThePlatformOptionIsTakenInEitherSpelling) {
  for (const QStringList& args : {QStringList{"-platform", "offscreen"}, QStringList{"--platform=offscreen"},
                                  QStringList{"--platform=offscreen", "--style=Fusion", "--geometry=800x600"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    QTemporaryDir runtime;
    QProcess child;
    child.setProcessEnvironment(Environment(runtime, {}));
    child.start(WALKGRAPH_BIN, args);
    ASSERT_TRUE(child.waitForStarted());
    EXPECT_FALSE(child.waitForFinished(1500)) << "ended with " << child.exitCode() << ": "
                                              << child.readAllStandardError().toStdString();
    child.kill();
    child.waitForFinished();
  }
}

TEST(StartUpMessages, WithoutAJapaneseFaceOneWarningAndGoOn) {
  const LatinFontsOnly latin;
  const QString warning = "walkgraph: no Japanese font is installed";
  QTemporaryDir out;
  const struct {
    bool latinOnly;
    int warnings;
  } rows[] = {{true, 1}, {false, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.latinOnly ? "Latin faces only" : "the installed faces");
    const QString png = out.filePath(row.latinOnly ? "latin.png" : "installed.png");
    const Outcome run = RunToEnd(WALKGRAPH_SHOT, {png}, row.latinOnly ? QStringList{latin.Setting()} : QStringList{});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(QFile::exists(png));
    EXPECT_EQ(run.lines.filter(warning).size(), row.warnings) << run.lines.join('\n').toStdString();
    for (const QString& line : run.lines.filter(warning)) {
      EXPECT_TRUE(line.contains("fonts-mona") && line.contains("fonts-ipafont-gothic")) << line.toStdString();
    }
  }

  // The program itself warns and goes on to show its window.
  QTemporaryDir runtime;
  QProcess child;
  child.setProcessEnvironment(Environment(runtime, {latin.Setting(), "QT_QPA_PLATFORM=offscreen"}));
  child.setReadChannel(QProcess::StandardError);
  child.start(WALKGRAPH_BIN, {});
  QByteArray err;
  while (!err.contains("fonts-ipafont-gothic") && child.waitForReadyRead(30000)) err += child.readAllStandardError();
  EXPECT_TRUE(err.contains(warning.toUtf8())) << err.toStdString();
  EXPECT_FALSE(child.waitForFinished(500)) << "ended with " << child.exitCode();
  child.kill();
  child.waitForFinished();
}

}  // namespace
