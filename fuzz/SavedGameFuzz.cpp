// Fuzz target: the saved game's reader on any text.
//
// The first input byte picks how the rest becomes the text: either those bytes, or the bytes
// written over a sound saved game at an offset taken from the next two bytes (optionally
// cutting it there), which reaches the checks only a nearly sound file gets to. A refusal must
// be one line; a game taken must be one the game could have saved, and write back as it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "player/PlayerFixture.h"
#include "player/SavedGame.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

std::string Build(const std::uint8_t* data, std::size_t size) {
  static const std::string good = gridon::FormatSavedGame(gridon::testing::GameInPlay());
  const bool splice = size > 0 && (data[0] & 1) != 0;
  const bool cut = size > 0 && (data[0] & 2) != 0;
  if (size > 0) {
    ++data;
    --size;
  }
  if (!splice || size < 2) return std::string(reinterpret_cast<const char*>(data), size);
  const std::size_t offset = (data[0] | (data[1] << 8)) % (good.size() + 1);
  const std::string patch(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string text = good.substr(0, offset) + patch;
  if (!cut && offset + patch.size() < good.size()) text += good.substr(offset + patch.size());
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = Build(data, size);
  const gridon::SavedGameRead read = gridon::ParseSavedGame(text);
  if (!read.Game) {
    Require(!read.Error.empty() && read.Error.find('\n') == std::string::npos);
    return 0;
  }
  Require(read.Error.empty());
  const gridon::GameSnapshot& game = read.Game->Game;
  bool full = true;
  for (std::size_t x = 0; x < 9; ++x) {
    for (std::size_t y = 0; y < 9; ++y) {
      Require(game.Solution[x][y] >= 1 && game.Solution[x][y] <= 9);
      Require(game.Entry[x][y] >= 0 && game.Entry[x][y] <= 9);
      Require(game.Marks[x][y] < 512);
      if (game.Given[x][y] != 0) {
        Require(game.Given[x][y] == game.Solution[x][y] && game.Entry[x][y] == game.Given[x][y]);
        Require(game.Marks[x][y] == 0);
      }
      full = full && game.Entry[x][y] != 0;
    }
  }
  Require(full == (game.Outcome != gridon::Verdict::Open));
  Require(game.Outcome != gridon::Verdict::Solved || game.Entry == game.Solution);
  Require(game.Outcome != gridon::Verdict::Crossed || game.Entry != game.Solution);
  // A sound file is written by the game exactly as it is.
  Require(gridon::FormatSavedGame(*read.Game) == text);
  return 0;
}
