// Writing a puzzle sheet as PDF without a window.
#include "print/SheetPdf.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <optional>
#include <string>

#include "core/GameState.h"
#include "core/RandomSource.h"
#include "library/LibraryLoader.h"
#include "player/LibraryLevels.h"
#include "print/PagePainter.h"

namespace gridon {

int WritePuzzleSheetPdf(const SheetRequest& request, const std::filesystem::path& programDir,
                        const Clock& clock, std::ostream& errors) {
  constexpr int kFailed = 1;
  GameState library;
  RandomSource random;
  std::optional<std::string> notUpdated;
  if (auto message = LoadPuzzles(library, random, programDir, &notUpdated)) {
    errors << "gridon: " << *message << '\n';
    return kFailed;
  }
  if (notUpdated) errors << "gridon: " << *notUpdated << '\n';
  BuildClueIndex(library);

  LibraryLevels levels(library.Puzzles, library.ClueIndex);
  const bool anyLevel = request.Level == Level::Ungraded;
  const ClueIndexTable& index =
      anyLevel ? library.ClueIndex : levels.IndexOf(request.Level, request.Clues);
  if (!anyLevel && index(request.Clues, 0) == 0) {
    errors << "gridon: "
           << NoPuzzleOfLevelText(
                  request.Level, request.Clues,
                  levels.GivensWith(request.Level, kFewestDifficultyGivens, kMostDifficultyGivens))
           << '\n';
    return kFailed;
  }
  RandomSource sheetRandom;
  const auto sheet =
      DealPuzzleSheet(library.Puzzles, index, request.Clues, request.Count, sheetRandom, clock);
  if (!sheet) {
    errors << "gridon: the library has no puzzle with " << request.Clues << " givens\n";
    return kFailed;
  }

  const QString fileName = QFile::decodeName(request.File.c_str());
  QSaveFile file(fileName);
  const auto fail = [&](const QString& why) {
    errors << "gridon: cannot write " << request.File.string() << ": " << why.toStdString() << '\n';
    file.cancelWriting();
    return kFailed;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Gridon puzzles with %1 givens").arg(request.Clues));
    writer.setCreator(QStringLiteral("Gridon"));
    const auto pages = LayOutPuzzleSheet(*sheet, request.Clues, request.PerPage, PaperSize(writer),
                                         SheetLevelNames(*sheet));
    if (!PaintPages(writer, pages)) return fail(QStringLiteral("the PDF could not be made"));
  }
  if (file.error() != QFileDevice::NoError) return fail(file.errorString());
  if (!file.commit()) return fail(file.errorString());
  return 0;
}

}  // namespace gridon
