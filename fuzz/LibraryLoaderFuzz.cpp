// Fuzz target: LoadPuzzles on a folder holding a fuzzed "Puzzles.all" or "Puzzles.dat".
//
// The first input byte picks the file and how the rest of the input becomes it: either the
// file is those bytes, or they are written into a sound library at an offset taken from the
// next three bytes (optionally cutting the file there), which reaches the checks that only a
// nearly sound library gets to. Whatever happens, a failure must leave every file as it was
// and nothing behind, and a success must hold only sound lines, matching what was written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "library/LibraryFiles.h"
#include "library/LibraryFixture.h"
#include "library/LibraryLoader.h"
#include "library/PuzzleLineCheck.h"

namespace {

using gridon::testing::FixtureLibrary;
using gridon::testing::PlainText;
using gridon::testing::ReadBytes;
using gridon::testing::ScrambledText;
using gridon::testing::WriteBytes;

void Require(bool holds) {
  if (!holds) std::abort();
}

struct Setting {
  std::string GoodPlain = PlainText(FixtureLibrary());
  std::string GoodScrambled = ScrambledText(FixtureLibrary());
  // A different sound library already in place when "Puzzles.all" is fuzzed.
  std::string OldScrambled = ScrambledText(FixtureLibrary([](int n) { return 36 - n % 12; }));
};

std::string Build(const std::string& good, const std::uint8_t* data, std::size_t size, bool splice,
                  bool cut) {
  if (!splice || size < 3) return std::string(reinterpret_cast<const char*>(data), size);
  const std::size_t offset = (data[0] | (data[1] << 8) | (data[2] << 16)) % (good.size() + 1);
  const std::string patch(reinterpret_cast<const char*>(data) + 3, size - 3);
  std::string file = good.substr(0, offset) + patch;
  if (!cut && offset + patch.size() < good.size()) file += good.substr(offset + patch.size());
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setting setting;
  if (size == 0) return 0;
  const bool plain = (data[0] & 1) == 0;
  const bool splice = (data[0] & 2) != 0;
  const bool cut = (data[0] & 4) != 0;
  // A folder per input: libFuzzer may end the process without running static destructors.
  const gridon::testing::TempFolder folder;
  const auto plainFile = folder / "Puzzles.all";
  const auto scrambledFile = folder / "Puzzles.dat";

  const std::string content =
      Build(plain ? setting.GoodPlain : setting.GoodScrambled, data + 1, size - 1, splice, cut);
  WriteBytes(plain ? plainFile : scrambledFile, content);
  if (plain) WriteBytes(scrambledFile, setting.OldScrambled);
  const auto listing = folder.Listing();

  gridon::GameState state;
  gridon::RandomSource random;
  const auto fault = gridon::LoadPuzzles(state, random, folder.Path());

  Require(folder.Listing() == listing);
  const std::string scrambledAfter = ReadBytes(scrambledFile);
  if (fault) {
    Require(!fault->empty() && fault->find('\n') == std::string::npos);
    Require(state.Puzzles == gridon::GameState{}.Puzzles);
    Require(scrambledAfter == (plain ? setting.OldScrambled : content));
    return 0;
  }
  Require(state.Puzzles.size() == gridon::kLibrarySize + 1u && state.Puzzles[0].empty());
  for (std::size_t n = 1; n < state.Puzzles.size(); ++n) {
    Require(!gridon::FindLineFault(state.Puzzles[n]));
  }
  // What is on disk now is exactly the loaded library, scrambled.
  Require(scrambledAfter == ScrambledText(state.Puzzles));
  if (!plain) Require(scrambledAfter == content);
  return 0;
}
