// A program folder with a good scrambled library, for the tests that start a real window.
#pragma once

#include <filesystem>

#include "library/LibraryFixture.h"

namespace gridon::testing {

// Written once for the whole run.
inline const std::filesystem::path& LibraryFolder() {
  static const TempFolder folder;
  static const bool written = [] {
    WriteBytes(folder / "Puzzles.dat", ScrambledText(FixtureLibrary()));
    return true;
  }();
  (void)written;
  return folder.Path();
}

}  // namespace gridon::testing
