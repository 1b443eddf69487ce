// The library's table of puzzle lines in one block.
#include "core/PuzzleLines.h"

#include <algorithm>

#include "core/Prefault.h"

namespace gridon {

PuzzleLines& PuzzleLines::operator=(const std::vector<std::string>& lines) {
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  text_.clear();
  spans_.clear();
  Reserve(lines.size(), bytes);
  spans_.resize(lines.size());
  for (std::size_t n = 0; n < lines.size(); ++n) Set(n, lines[n]);
  return *this;
}

void PuzzleLines::Reserve(std::size_t count, std::size_t bytes) {
  spans_.reserve(count);
  const std::size_t before = text_.capacity();
  text_.reserve(bytes);
  // The whole library's text is written right after: its pages are mapped in one request.
  if (text_.capacity() != before) PrefaultForWriting(text_.data(), text_.capacity());
}

void PuzzleLines::Set(std::size_t n, std::string_view line) {
  Span& span = spans_[n];
  if (line.size() > span.Length) {
    // Appended at the end; the old text stays unused.
    span.Begin = static_cast<std::uint32_t>(text_.size());
    text_.append(line);
  } else {
    text_.replace(span.Begin, line.size(), line);
  }
  span.Length = static_cast<std::uint32_t>(line.size());
}

bool operator==(const PuzzleLines& a, const PuzzleLines& b) { return std::ranges::equal(a, b); }

bool operator==(const PuzzleLines& a, const std::vector<std::string>& b) {
  return std::ranges::equal(a, b, [](std::string_view x, const std::string& y) { return x == y; });
}

}  // namespace gridon
