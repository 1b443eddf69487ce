// What the window offers of the kept games: which ones it lists, whether the last one waits to be
// resumed, and what the notice says of them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "player/KeptGames.h"

namespace gridon {

// What the notice panel says of the kept games.
enum class KeptGamesNote {
  // Nothing: the File menu's usual note.
  None,
  // File > "Resume Last Game" brings the last game back.
  LastGameWaits,
  // A kept game is on the board again.
  KeptGameBack,
  // Games are kept, none of them waiting as the last: File > "Recent Games".
  EarlierGamesKept,
};

struct KeptGameItem {
  std::string Name;
  // Not while its game is the one on the board, nor before there is a board.
  bool Enabled = false;
};

struct KeptGamesOffer {
  // Newest first, as Recent Games lists them.
  std::vector<KeptGameItem> Items;
  // Resume Last Game: the newest kept game that is not the one on the board, at ResumeIndex.
  bool ResumeEnabled = false;
  std::size_t ResumeIndex = 0;
  KeptGamesNote Note = KeptGamesNote::None;
};

// `games` newest first; `onBoard` the file of the kept game on the board, if it is one;
// `resumedOnBoard` whether that game was resumed this run rather than started.
KeptGamesOffer OfferKeptGames(const std::vector<KeptGame>& games,
                              const std::optional<std::filesystem::path>& onBoard, bool inputOpen,
                              bool resumedOnBoard);

}  // namespace gridon
