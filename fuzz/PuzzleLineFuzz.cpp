// Fuzz target: the puzzle line check and the scrambling on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/RandomSource.h"
#include "library/PuzzleLine.h"
#include "library/PuzzleLineCheck.h"
#include "library/Scrambling.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const auto fault = gridon::FindLineFault(line);
  if (fault) {
    Require(!fault->empty() && fault->find('\n') == std::string::npos);
  } else {
    Require(line.size() == 81);
    const int givens = gridon::ClueCount(line);
    Require(givens >= gridon::kFewestLibraryGivens && givens <= gridon::kMostLibraryGivens);
  }

  // Scrambling undoes itself for any bytes, and keeps a puzzle line free of line ends.
  gridon::RandomSource random;
  gridon::RestartScrambling(random);
  std::string scrambled = line;
  gridon::ScrambleLine(random, scrambled);
  if (!fault) Require(scrambled.find_first_of("\r\n") == std::string::npos);
  gridon::RestartScrambling(random);
  gridon::ScrambleLine(random, scrambled);
  Require(scrambled == line);
  return 0;
}
