// The game's command line.
#include "ui/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include "core/ProgramInfo.h"

namespace gridon {
namespace {

const QString kWritePuzzleSet = QStringLiteral("write-puzzle-set");
const QString kHelp = QStringLiteral("help");
const QString kVersionOption = QStringLiteral("version");
const QString kPuzzle = QStringLiteral("puzzle");

// The game's options. Qt's own help and version options would add --help-all (the toolkit's
// options) and, from process(), end the program by themselves; these only answer.
void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QString::fromUtf8(kDescription) +
                                   QStringLiteral(".\nWithout options it opens the game window."));
  parser.addOption(QCommandLineOption(
      kPuzzle,
      QStringLiteral("Play this puzzle: 81 cells row by row, digits for givens and . or 0 for "
                     "the others (a 9-line grid or a library line will do too)."),
      QStringLiteral("TEXT")));
  parser.addOption(QCommandLineOption(
      kWritePuzzleSet, QStringLiteral("Generate puzzles 1 to 10000 into Puzzles.txt beside the "
                                      "program, showing the work in the window, then end.")));
  parser.addOption(
      QCommandLineOption({QStringLiteral("h"), kHelp}, QStringLiteral("Show this text and end.")));
  parser.addOption(QCommandLineOption({QStringLiteral("v"), kVersionOption},
                                      QStringLiteral("Show the version and end.")));
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  AddOptions(parser);
  CommandLine parsed;
  if (!parser.parse(arguments)) {
    parsed.Error = parser.errorText().toStdString();
    return parsed;
  }
  if (!parser.positionalArguments().isEmpty()) {
    parsed.Error =
        "unexpected argument: " + parser.positionalArguments().constFirst().toStdString();
    return parsed;
  }
  if (parser.isSet(kWritePuzzleSet)) parsed.Mode = StartupMode::WritePuzzleSet;
  parsed.ShowHelp = parser.isSet(kHelp);
  parsed.ShowVersion = parser.isSet(kVersionOption);
  if (parser.isSet(kPuzzle)) {
    if (parsed.Mode == StartupMode::WritePuzzleSet) {
      parsed.Error = "--puzzle and --write-puzzle-set cannot go together";
      return parsed;
    }
    parsed.Puzzle = parser.value(kPuzzle).toStdString();
  }
  return parsed;
}

std::string UsageText() {
  QCommandLineParser parser;
  AddOptions(parser);
  // The parser names the program by the path that started it, or by a placeholder before the
  // application object exists; the usage line names it as the player types it.
  const QString help = parser.helpText();
  const qsizetype lineEnd = help.indexOf(QLatin1Char('\n'));
  return "Usage: " + std::string(kProgramName) + " [options]" +
         help.mid(lineEnd < 0 ? help.size() : lineEnd).toStdString();
}

std::string VersionText() { return std::string(kProgramName) + " " + kVersion + "\n"; }

}  // namespace gridon
