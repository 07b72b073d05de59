// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QWidget>
#include <cstdio>

namespace wg {
namespace {

// Reads argc and argv into a decision: start the window, or print the help, the version or a usage
// error and end. The constructor does all the parsing and fills the fields, which Finish, Show and
// the accessors then only read. One table of Qt's options serves four steps: declaring them to the
// parser, finding empty values, rewriting the arguments for Qt and collecting the values given.
constexpr int kUsageError = 2;

// The options QGuiApplication and QApplication read from argv themselves
// (their documented ones and the X11 ones), with whether each takes a value.
struct QtOption {
  // Without dashes; FindQtOption compares the whole name, so no abbreviation matches.
  const char* name;
  // Must agree with Qt: with false here, the word after the option would be counted as a FILE.
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},  {"session", true},
    {"display", true},    {"geometry", true},           {"title", true},         {"icon", true},
    {"name", true},       {"visual", true},             {"style", true},         {"stylesheet", true},
    {"dialogs", true},    {"qmljsdebugger", true},      {"reverse", false},      {"widgetcount", false},
    {"nograb", false},    {"dograb", false},            {"sync", false},         {"testability", false},
};

const char kDescription[] =
    "walkgraph: distance-time graphs of two walkers, for a maths lesson.\n"
    "P and Q walk from the school up a road to lake A while their graphs are\n"
    "drawn live beside them; the teacher starts, stops and draws on the graph.";

const char kQtNote[] =
    "Qt's own options, such as -platform, -display, -geometry, -style and\n"
    "-reverse, are accepted too.\n";

// Holds Japanese words and arrows, so Usage must decode it as UTF-8.
const char kKeys[] =
    "Keys:\n"
    "  F11                    full screen on or off\n"
    "  Esc                    leaves full screen\n"
    "  F7                     the mode 予想 (pupils predict the graph) on or off\n"
    "  Shift+F7               opens the menu of the mode 予想 (also: the right\n"
    "                         mouse button on the heading)\n"
    "  PageDown               presses Next (次) at a stop of a manual walk\n"
    "  Tab, Shift+Tab         moves between the buttons and boxes\n"
    "  Space                  presses the focused button or ticks the focused box\n"
    "  ← →                    among the pens: the next pen left or right in its row\n"
    "  ↑ ↓                    among the pens: the same pen in the other row\n"
    "  Ctrl+C                 copies the board as a picture (in a text box or the\n"
    "                         speed box: copies the text)\n"
    "  Ctrl+O                 opens a problem file (a file dropped on the window\n"
    "                         opens too; the open file is shown again when saved)\n"
    "  Ctrl+E                 問題を作る: the problem editor beside the window (also\n"
    "                         from the menu of the right button on the title)\n"
    "  Ctrl+S                 saves the board as PNG or PDF\n"
    "  Ctrl+P                 prints the board\n"
    "  Ctrl+Z                 takes back the last pen stroke\n"
    "  Ctrl+Shift+Z, Ctrl+Y   brings it back\n";

// Every option the program knows, ours shown in the help and Qt's hidden.
// Single-dash words are long options, as Qt's own are.
void DeclareOptions(QCommandLineParser& parser) {
  // By default the parser reads "-platform" as a cluster of one-letter options, -p, -l, -a and so
  // on, and would refuse it.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QString::fromUtf8(kDescription));
  parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Prints this help and exits.")});
  parser.addOption(
      {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Prints the name and version and exits.")});
  parser.addOption({QStringLiteral("fullscreen"), QStringLiteral("Starts full screen (F11 or Esc leaves it).")});
  // This describes FILE for the help text only. The parser accepts any number of such words; the
  // constructor is what refuses a second one.
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A problem to show instead of the lesson's own: a TOML file as\n"
                                              "described in docs/problems.md."));
  for (const QtOption& qtOption : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qtOption.name));
    // A value name is what makes the parser expect a value; without one the option is a plain
    // switch.
    if (qtOption.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// The pointer leads into the static table, so it stays valid; null means that the name is not one
// of Qt's.
const QtOption* FindQtOption(QStringView name) {
  for (const QtOption& option : kQtOptions) {
    if (name == QLatin1String(option.name)) return &option;
  }
  return nullptr;
}

// Qt reads its options from argv as "-name value" (or "--name value") only;
// written "-name=value" it would pass them by without a word. The parser has
// already refused a value given to an option that takes none.
QStringList ForQt(const QStringList& arguments) {
  // The program's name stays first, where Qt expects it. The constructor sees to it that the list
  // is not empty.
  QStringList qt{arguments.value(0)};
  for (qsizetype k = 1; k < arguments.size(); ++k) {
    const QString& argument = arguments[k];
    if (argument == QLatin1String("--")) {
      // After "--" words are no longer options, so the rest is copied as it stands, the "--"
      // included.
      qt << arguments.mid(k);
      break;
    }
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : argument.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // For "--platform=offscreen" dashes is 2 and equals is 10, so the name is the 8 characters
    // "platform". Without "=" the length -1 takes everything to the end.
    const QStringView name = QStringView(argument).mid(dashes, equals < 0 ? -1 : equals - dashes);
    const QtOption* option = dashes > 0 ? FindQtOption(name) : nullptr;
    if (option != nullptr && equals > 0 && option->takesValue) {
      // "--platform=offscreen" becomes the two items "-platform" and "offscreen".
      qt << QLatin1Char('-') + name.toString() << argument.mid(equals + 1);
    } else if (option != nullptr && equals < 0) {
      // Two dashes become one. A value written as its own word, such as "offscreen", follows in
      // the next turn and is copied unchanged below.
      qt << QLatin1Char('-') + name.toString();
    } else {
      // The program's own options and FILE are handed on too; they are not filtered out.
      qt << argument;
    }
  }
  return qt;
}

// The first of Qt's options given an empty value, or an empty string.
QString EmptyQtValue(const QCommandLineParser& parser) {
  for (const QtOption& option : kQtOptions) {
    const QString name = QString::fromLatin1(option.name);
    if (!option.takesValue || !parser.isSet(name)) continue;
    // An option may be given more than once, and one empty value is enough: "-display=
    // -display=:0" is refused although the last value is not empty.
    for (const QString& value : parser.values(name)) {
      if (value.isEmpty()) return name;
    }
  }
  return {};
}

}  // namespace

// The order of the checks decides what wins: usage errors come before the help, and the help
// before the version. So "--help a b" reports the unexpected argument "b" and exits with 2, while
// "--help --version" prints the help.
CommandLine::CommandLine(int argc, const char* const argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // The parser takes the first item for the program's name, so an empty argv is given one.
  if (arguments.isEmpty()) arguments << QStringLiteral("walkgraph");

  QCommandLineParser parser;
  DeclareOptions(parser);
  if (!parser.parse(arguments)) {
    starts = false;
    status = kUsageError;
    errors = QStringLiteral("walkgraph: %1\n\n%2").arg(parser.errorText(), Usage());
  } else if (const QString empty = EmptyQtValue(parser); !empty.isEmpty()) {
    // Qt would take an empty value for none and go on as if not asked.
    starts = false;
    status = kUsageError;
    errors = QStringLiteral("walkgraph: Empty value for '-%1'.\n\n%2").arg(empty, Usage());
  } else if (parser.positionalArguments().size() > 1) {
    starts = false;
    status = kUsageError;
    errors = QStringLiteral("walkgraph: unexpected argument '%1'.\n\n%2")
                 .arg(parser.positionalArguments().at(1), Usage());
  } else if (parser.isSet(QStringLiteral("help"))) {
    starts = false;
    // status keeps its 0, so Finish reports success for the help, as it does for the version.
    output = Usage();
  } else if (parser.isSet(QStringLiteral("version"))) {
    starts = false;
    output = QStringLiteral("walkgraph " WALKGRAPH_VERSION "\n");
  } else {
    fullScreen = parser.isSet(QStringLiteral("fullscreen"));
    if (!parser.positionalArguments().isEmpty()) problemFile = parser.positionalArguments().constFirst();
    // Filled in this branch only: while Starts() is false, QtArguments() is an empty list without
    // even the program's name.
    qtArguments = ForQt(arguments);
    for (const QtOption& qtOption : kQtOptions) {
      const QString name = QString::fromLatin1(qtOption.name);
      // Where an option is repeated the last value counts.
      if (qtOption.takesValue && parser.isSet(name)) qtValues.insert(name, parser.values(name).constLast());
    }
  }
}

int CommandLine::Finish() const {
  // At most one of the two texts is filled, so one of these calls writes nothing; both are turned
  // into the encoding of the user's locale.
  std::fputs(output.toLocal8Bit().constData(), stdout);
  std::fputs(errors.toLocal8Bit().constData(), stderr);
  return status;
}

void CommandLine::Show(QWidget& window) const {
  if (fullScreen) {
    window.showFullScreen();
  } else {
    window.show();
  }
}

QString CommandLine::Usage() {
  // Without an application object the parser cannot know the program's name:
  // its first line is replaced by ours.
  QCommandLineParser parser;
  // A parser of its own, since the constructor calls this while its parser is in use and the help
  // depends on the declarations alone.
  DeclareOptions(parser);
  QString text = parser.helpText();
  // Cuts up to and including the first line break. If there were none, indexOf would give -1 and
  // the count 0, and nothing would be cut.
  text.remove(0, text.indexOf(QLatin1Char('\n')) + 1);
  return QStringLiteral("Usage: walkgraph [options] [FILE]\n\n") + text + QLatin1Char('\n') +
         QString::fromUtf8(kQtNote) + QLatin1Char('\n') + QString::fromUtf8(kKeys);
}

}  // namespace wg
