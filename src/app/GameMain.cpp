// The game, `gridon`: parses the command line, opens the window, runs start-up and the event loop.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "ui/CommandLine.h"
#include "ui/Display.h"
#include "ui/SystemClock.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kStartupError = 1;

// The library files lie beside the executable, whatever the working directory.
std::filesystem::path ProgramDirectory() {
  return std::filesystem::path(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

// On standard error for logs and scripts, and in a box for the player.
void ShowStartupError(gridon::Display& display, const std::string& message) {
  std::cerr << "gridon: " << message << '\n';
  QMessageBox::critical(&display, QString::fromUtf8(gridon::kGameTitle),
                        QString::fromStdString(message));
}

}  // namespace

int main(int argc, char* argv[]) {
  // QApplication takes its own options (-platform and the like) out of the arguments first.
  QApplication app(argc, argv);
  const QStringList qtArguments = QCoreApplication::arguments();
  std::vector<std::string> arguments;
  for (qsizetype i = 1; i < qtArguments.size(); ++i) {
    arguments.push_back(qtArguments[i].toStdString());
  }
  const gridon::CommandLine commandLine = gridon::ParseCommandLine(arguments);
  if (!commandLine.Error.empty()) {
    std::cerr << "gridon: " << commandLine.Error << '\n' << gridon::UsageText("gridon");
    return kUsageError;
  }
  if (commandLine.ShowHelp) {
    std::cout << gridon::UsageText("gridon");
    return 0;
  }

  gridon::SystemClock clock;
  gridon::Display display(clock, ProgramDirectory(), commandLine.Mode);
  const gridon::LoadResult result = display.Load();
  if (!display.LoadWarning().empty()) std::cerr << "gridon: " << display.LoadWarning() << '\n';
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
  return app.exec();
}
