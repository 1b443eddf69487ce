// Names of the rebuild's temporary files, and removing the stale ones.
#include "library/RebuildTemporaries.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "library/FileChannel.h"

namespace gridon {
namespace {

constexpr std::string_view kSuffix = ".tmp";

bool AllOf(std::string_view text, std::string_view allowed) {
  return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace

std::filesystem::path TemporaryNameFor(const std::filesystem::path& file, int attempt) {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::array<char, 40> suffix{};
  std::snprintf(suffix.data(), suffix.size(), ".%llx-%d.tmp",
                static_cast<unsigned long long>(ticks), attempt);
  auto name = file.filename();
  name += suffix.data();
  return file.parent_path() / name;
}

bool IsTemporaryNameFor(const std::filesystem::path& candidate, const std::filesystem::path& file) {
  const std::string name = candidate.filename().string();
  const std::string prefix = file.filename().string() + ".";
  std::string_view middle = name;
  // The prefix and the suffix may share a dot ("Puzzles.dat.tmp"): they must not overlap.
  if (middle.size() < prefix.size() + kSuffix.size() || !middle.starts_with(prefix) ||
      !middle.ends_with(kSuffix)) {
    return false;
  }
  middle.remove_prefix(prefix.size());
  middle.remove_suffix(kSuffix.size());
  // Only the exact form: a file of the player's that merely starts alike is not ours.
  const auto dash = middle.find('-');
  return dash != std::string_view::npos && AllOf(middle.substr(0, dash), "0123456789abcdef") &&
         AllOf(middle.substr(dash + 1), "0123456789");
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& file) {
  const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsTemporaryNameFor(entry->path(), file)) FileChannel::RemoveUnlocked(entry->path());
  }
}

}  // namespace gridon
