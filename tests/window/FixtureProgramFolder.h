// A program folder holding a good scrambled fixture library, shared by the window tests.
#pragma once

#include <filesystem>

#include "library/LibraryFixture.h"
#include "support/TempFolder.h"

namespace gridon::testing {

// Written once for the whole run.
inline const std::filesystem::path& FixtureProgramFolder() {
  static const TempFolder folder;
  static const bool written = [] {
    WriteBytes(folder / "Puzzles.dat", ScrambledText(FixtureLibrary()));
    return true;
  }();
  (void)written;
  return folder.Path();
}

}  // namespace gridon::testing
