// Which kept games the window offers, and the notice's note on them.
#include "player/KeptGamesOffer.h"

namespace gridon {

// Each kept game is listed, enabled only once input is open and while it is not the file on the
// board. With games [A, B, C] and A on the board, no game waits as the newest, so Resume points at
// index 1, B, and stays enabled because 1 < 3. With no games, the index is 1 and Resume stays off.
KeptGamesOffer OfferKeptGames(const std::vector<KeptGame>& games,
                              const std::optional<std::filesystem::path>& onBoard, bool inputOpen,
                              bool resumedOnBoard) {
  KeptGamesOffer offer;
  for (const KeptGame& game : games) {
    offer.Items.push_back({KeptGameName(game), inputOpen && game.File != onBoard});
  }
  const bool newestWaits = inputOpen && !games.empty() && games.front().File != onBoard;
  offer.ResumeIndex = newestWaits ? 0 : 1;
  offer.ResumeEnabled = inputOpen && offer.ResumeIndex < games.size();
  // This counts the kept games besides the one on the board, so EarlierGamesKept shows only when
  // another game remains.
  const std::size_t others = games.size() - (onBoard ? 1 : 0);
  if (newestWaits) {
    offer.Note = KeptGamesNote::LastGameWaits;
  } else if (onBoard && resumedOnBoard) {
    offer.Note = KeptGamesNote::KeptGameBack;
  } else if (others > 0) {
    offer.Note = KeptGamesNote::EarlierGamesKept;
  }
  return offer;
}

}  // namespace gridon
