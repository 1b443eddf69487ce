// The game, `gridon`: parses the command line, opens the window, runs start-up and the event loop.
#include <QApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "core/ConsoleLines.h"
#include "core/GameConstants.h"
#include "core/ProgramInfo.h"
#include "player/PuzzleText.h"
#include "print/SheetPdf.h"
#include "window/Display.h"
#include "window/startup/CommandLine.h"
#include "window/startup/ErrorBox.h"
#include "window/startup/QuitSignals.h"
#include "window/startup/SystemClock.h"
#include "window/startup/UserDataFolder.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kStartupError = 1;

// The library files lie beside the executable, whatever the working directory.
std::filesystem::path ProgramDirectory() {
  return std::filesystem::path(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

// The user's data folder (~/.local/share/gridon), never the program's folder, so an installed
// game keeps its game too.
std::filesystem::path SavedGameFolder() { return gridon::UserDataFolder(gridon::kProgramName); }

// On standard error for logs and scripts, and in a box for the player.
void ShowStartupError(gridon::Display& display, const std::string& message) {
  gridon::ReportError(message);
  gridon::ShowErrorBox(&display, QString::fromUtf8(gridon::kGameTitle),
                       QString::fromStdString(message));
}

// The status for an answer written to standard output: 1, with a message, when it could not
// all be written there (a full disk, /dev/full), so that a failure never passes for success.
int AnswerStatus() {
  const int fault = errno;
  if (std::ferror(stdout) == 0 && std::fflush(stdout) == 0) return 0;
  gridon::ReportError(std::string("The answer could not be written to standard output: ") +
                      std::strerror(fault != 0 ? fault : EIO) + ".");
  return 1;
}

// Help or version on standard output: the exit status, or nothing when neither was asked for.
std::optional<int> Answered(const gridon::CommandLine& commandLine) {
  std::string answer;
  if (commandLine.ShowHelpAll) {
    answer = gridon::FullUsageText();
  } else if (commandLine.ShowHelp) {
    answer = gridon::UsageText();
  } else if (commandLine.ShowVersion) {
    answer = gridon::VersionText();
  } else {
    return std::nullopt;
  }
  errno = 0;
  gridon::WriteOut(answer);
  return AnswerStatus();
}

// Reads the command line's puzzle, if any; a refused one is reported and ends the program.
bool PuzzleRefused(const gridon::CommandLine& commandLine, gridon::PuzzleTextRead& puzzle) {
  if (!commandLine.Puzzle) return false;
  puzzle = gridon::ReadPuzzleText(*commandLine.Puzzle);
  if (puzzle.Fault == gridon::PuzzleTextFault::None) return false;
  gridon::ReportError(puzzle.Message);
  return true;
}

// --print-sheet: the sheet as a PDF file, written by whatever application object is running.
int PrintSheet(const gridon::CommandLine& commandLine) {
  gridon::SystemClock clock;
  const gridon::SheetRequest request{commandLine.SheetFile, commandLine.SheetClues,
                                     commandLine.SheetCount, commandLine.SheetPerPage,
                                     commandLine.SheetLevel};
  std::ostringstream errors;
  const int status = gridon::WritePuzzleSheetPdf(request, ProgramDirectory(), clock, errors);
  gridon::WriteErr(errors.str());
  return status;
}

int UsageError(const gridon::CommandLine& commandLine) {
  gridon::ReportError(commandLine.Error);
  gridon::WriteErr(gridon::UsageText());
  return kUsageError;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The game's own options are judged before the toolkit starts, so help, version and a faulty
  // command line all answer without a display.
  const gridon::CommandLine early = gridon::ParseCommandLine(
      gridon::WithoutToolkitOptions(gridon::ArgumentsFromBytes(argc, argv)));
  if (!early.Error.empty()) return UsageError(early);
  if (const auto status = Answered(early)) return *status;
  // So is a bad --puzzle, before any window.
  gridon::PuzzleTextRead puzzle;
  if (PuzzleRefused(early, puzzle)) return kUsageError;
  // A sheet needs fonts and a PDF writer, not a display: unless a platform was asked for, it is
  // drawn offscreen.
  if (early.Mode == gridon::StartupMode::PrintSheet) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return PrintSheet(early);
  }

  // Set before any window exists: the name gives the X11 window class "gridon" whatever the
  // executable is called, and the desktop file name ties the window to its desktop entry.
  QCoreApplication::setApplicationName(QString::fromUtf8(gridon::kProgramName));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(gridon::kVersion));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(gridon::kApplicationId));
  // QApplication takes its own options out of the arguments first.
  QApplication app(argc, argv);
  // Read again as the toolkit left argv, its own options taken out: an option of another
  // platform's plugin is not taken out.
  const gridon::CommandLine commandLine =
      gridon::ParseCommandLine(gridon::ArgumentsFromBytes(argc, argv));
  if (!commandLine.Error.empty()) return UsageError(commandLine);
  if (const auto status = Answered(commandLine)) return *status;
  if (PuzzleRefused(commandLine, puzzle)) return kUsageError;
  if (commandLine.Mode == gridon::StartupMode::PrintSheet) return PrintSheet(commandLine);

  gridon::SystemClock clock;
  gridon::Display display(clock, ProgramDirectory(), commandLine.Mode);
  const std::filesystem::path saveFolder = SavedGameFolder();
  if (!saveFolder.empty()) display.KeepGamesIn(saveFolder);
  // The View and Edit options, in the user's config folder (~/.config/gridon).
  display.RememberOptionsIn(gridon::UserConfigFolder(gridon::kProgramName));
  // A logout ends the game as a close does, with the game saved.
  const gridon::QuitSignals quitSignals([&display](int) { display.QuitOnSignal(); });
  const gridon::LoadResult result = display.Load();
  if (!display.LoadWarning().empty()) gridon::ReportError(display.LoadWarning());
  switch (result.Outcome) {
    case gridon::LoadOutcome::Failed:
      ShowStartupError(display, result.Message);
      return kStartupError;
    case gridon::LoadOutcome::Ended:
      // Ended at once: no event loop, no further event.
      return 0;
    case gridon::LoadOutcome::Running:
      break;
  }
  // A close that went through while the first deal was drawing has already closed the only
  // window; the event loop would wait for nothing.
  if (display.WasClosed()) return 0;
  // Once start-up has dealt as ever, the command line's puzzle is dealt over it.
  if (commandLine.Puzzle) display.StartWithPuzzle(puzzle.Given, puzzle.Solution);
  if (display.WasClosed()) return 0;
  const int status = app.exec();
  display.SaveBeforeExit();
  return status;
}
