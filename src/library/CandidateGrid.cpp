// Placing a digit on the candidate grid, with the single digits it leaves.
#include "library/CandidateGrid.h"

namespace gridon {
namespace {

// Per cell, the 20 cells that share its column, row or block.
constexpr std::array<std::array<std::uint8_t, 20>, kGridCells> kPeers = [] {
  std::array<std::array<std::uint8_t, 20>, kGridCells> peers{};
  for (int t = 0; t < kGridCells; ++t) {
    int k = 0;
    for (int p = 0; p < kGridCells; ++p) {
      const bool sameColumn = p / 9 == t / 9;
      const bool sameRow = p % 9 == t % 9;
      const bool sameBlock = p / 27 == t / 27 && (p % 9) / 3 == (t % 9) / 3;
      if (p != t && (sameColumn || sameRow || sameBlock)) {
        peers[static_cast<std::size_t>(t)][static_cast<std::size_t>(k++)] =
            static_cast<std::uint8_t>(p);
      }
    }
  }
  return peers;
}();

}  // namespace

bool PlaceDigit(CandidateGrid& cells, int t, std::uint16_t digitBit) {
  std::array<std::uint8_t, kGridCells> queue;
  std::size_t next = 0;
  std::size_t end = 0;
  cells[static_cast<std::size_t>(t)] = digitBit | kPlacedCell;
  queue[end++] = static_cast<std::uint8_t>(t);
  while (next < end) {
    const std::uint8_t placed = queue[next++];
    const std::uint16_t digit = cells[placed] & kCandidateDigits;
    for (const std::uint8_t p : kPeers[placed]) {
      std::uint16_t& peer = cells[p];
      if ((peer & digit) == 0) continue;
      peer &= static_cast<std::uint16_t>(~digit);
      if ((peer & kCandidateDigits) == 0) return false;
      if ((peer & kPlacedCell) == 0 && (peer & (peer - 1)) == 0) {
        peer |= kPlacedCell;
        queue[end++] = p;
      }
    }
  }
  return true;
}

}  // namespace gridon
