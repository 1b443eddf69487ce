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
  std::array<std::uint8_t, kGridCells + 1> queue;
  std::size_t next = 0;
  std::size_t end = 0;
  cells[static_cast<std::size_t>(t)] = digitBit | kPlacedCell;
  queue[end++] = static_cast<std::uint8_t>(t);
  while (next < end) {
    const std::uint8_t placed = queue[next++];
    const auto keep = static_cast<std::uint16_t>(~(cells[placed] & kCandidateDigits));
    // Without branches on the peers' contents, which the processor could not predict: every
    // peer loses the digit, a peer left with one digit is placed and queued, and a peer left
    // with none fails the placement.
    bool emptied = false;
    for (const std::uint8_t p : kPeers[placed]) {
      const auto peer = static_cast<std::uint16_t>(cells[p] & keep);
      const bool single = (peer & kPlacedCell) == 0 && (peer & (peer - 1)) == 0;
      emptied |= (peer & kCandidateDigits) == 0;
      cells[p] = static_cast<std::uint16_t>(peer | (single ? kPlacedCell : 0));
      queue[end] = p;
      end += single ? 1 : 0;
    }
    if (emptied) return false;
  }
  return true;
}

}  // namespace gridon
