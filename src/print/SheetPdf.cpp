// Writing a puzzle sheet as PDF without a window.
#include "print/SheetPdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <optional>
#include <string>

#include "core/GameState.h"
#include "core/RandomSource.h"
#include "library/LibraryLoader.h"
#include "print/PagePainter.h"
#include "print/PdfFile.h"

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

  // Any level deals from the library as New Puzzle does; a level is made on demand.
  RandomSource sheetRandom;
  const auto sheet =
      request.Level == Level::Ungraded
          ? DealPuzzleSheet(library.Puzzles, library.ClueIndex, request.Clues, request.Count,
                            sheetRandom, clock)
          : MakePuzzleSheet(request.Level, request.Clues, request.Count, sheetRandom, clock);
  if (!sheet) {
    if (request.Level == Level::Ungraded) {
      errors << "gridon: the library has no puzzle with " << request.Clues << " clues\n";
    } else {
      errors << "gridon: no " << LevelName(request.Level) << " puzzle with " << request.Clues
             << " clues could be made\n";
    }
    return kFailed;
  }

  const auto fail = [&](const std::string& why) {
    errors << "gridon: cannot write " << request.File.string() << ": " << why << '\n';
    return kFailed;
  };
  // Made whole in memory first: the file is named by its bytes, which Qt's names could alter,
  // and written only once the PDF is complete.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Gridon puzzles with %1 clues").arg(request.Clues));
    writer.setCreator(QStringLiteral("Gridon"));
    const auto pages = LayOutPuzzleSheet(*sheet, request.Clues, request.PerPage, PaperSize(writer),
                                         SheetLevelNames(*sheet));
    if (!PaintPages(writer, pages)) return fail("the PDF could not be made");
  }
  if (const auto why = WritePdfFile(request.File, pdf.data())) return fail(*why);
  return 0;
}

}  // namespace gridon
