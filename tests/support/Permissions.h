// Whether this process passes by folder permissions, as root with its capabilities does: the
// tests of closed folders skip then, and CTest runs them again with that capability dropped.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace gridon::testing {

inline bool PermissionsAreOverridden() {
  const TempFolder folder;
  std::filesystem::permissions(
      folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool wrote = std::ofstream(folder / "probe").good();
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  // Where CTest dropped the power, a test that skipped would hide that it did not work.
  if (wrote && std::getenv("GRIDON_PERMISSIONS_ENFORCED") != nullptr) {
    ADD_FAILURE() << "folder permissions were to be enforced for this run";
  }
  return wrote;
}

}  // namespace gridon::testing
