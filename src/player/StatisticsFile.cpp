// Reading and writing the statistics file.
#include "player/StatisticsFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace gridon {
namespace {

std::optional<std::string> WhyUnreadable(const std::filesystem::path& file, std::string& text) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return "it is not a regular file";
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return "it cannot be examined (" + error.message() + ")";
  if (size > kMostStatisticsBytes) return "it is far longer than statistics can be";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "it cannot be opened";
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return "it cannot be read";
  if (text.size() > kMostStatisticsBytes) return "it is far longer than statistics can be";
  const StatisticsRead read = ParseStatistics(text);
  if (!read.Read) return read.Fault;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteStatisticsFile(const std::filesystem::path& file,
                                               const Statistics& statistics) {
  const auto fault = [&file](const std::string& why) {
    return "The statistics could not be saved to " + file.string() + ": " + why + ".";
  };
  std::error_code error;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return fault("its folder cannot be made (" + error.message() + ")");
  }
  const std::filesystem::path temporary = file.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << FormatStatistics(statistics);
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return fault("it cannot be written");
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return fault("it cannot be renamed into place");
  }
  return std::nullopt;
}

StatisticsLoad ReadStatisticsFile(const std::filesystem::path& file) {
  StatisticsLoad load;
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return load;
  std::string text;
  if (const auto why = WhyUnreadable(file, text)) {
    const std::filesystem::path aside = file.string() + ".bad";
    std::filesystem::rename(file, aside, error);
    load.Error = "The statistics in " + file.string() + " were set aside as " + aside.string() +
                 " and start again: " + *why + ".";
    return load;
  }
  load.Read = *ParseStatistics(text).Read;
  return load;
}

}  // namespace gridon
