// The library's table of puzzle lines, Puzzles(n): text lines indexed by puzzle number, all
// held in one block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gridon {

// A table of text lines, each read as a std::string_view. The lines lie one after another in
// one block instead of one allocation each: a library of 10000 lines is then two allocations,
// which start-up fills in a fraction of the time and memory that 10000 strings take.
class PuzzleLines {
 public:
  // One line of the table, to read or to replace: `lines[n] = "..."`.
  class LineRef {
   public:
    LineRef& operator=(std::string_view line) {
      table_->Set(n_, line);
      return *this;
    }
    operator std::string_view() const { return table_->Line(n_); }
    std::string_view View() const { return table_->Line(n_); }
    bool empty() const { return View().empty(); }
    std::size_t size() const { return View().size(); }
    friend bool operator==(const LineRef& a, std::string_view b) { return a.View() == b; }
    friend std::ostream& operator<<(std::ostream& out, const LineRef& line) {
      return out << line.View();
    }

   private:
    friend class PuzzleLines;
    LineRef(PuzzleLines& table, std::size_t n) : table_(&table), n_(n) {}
    PuzzleLines* table_;
    std::size_t n_;
  };

  PuzzleLines() = default;
  // `count` empty lines.
  explicit PuzzleLines(std::size_t count) : spans_(count) {}
  PuzzleLines(const std::vector<std::string>& lines) { *this = lines; }  // NOLINT: a table
  PuzzleLines& operator=(const std::vector<std::string>& lines);

  std::size_t size() const { return spans_.size(); }
  std::string_view operator[](std::size_t n) const { return Line(n); }
  LineRef operator[](std::size_t n) { return {*this, n}; }

  // Makes room for `count` lines and `bytes` bytes of text in all.
  void Reserve(std::size_t count, std::size_t bytes);
  // `count` lines: lines beyond it are dropped, new ones are empty.
  void Resize(std::size_t count) { spans_.resize(count); }
  // Replaces line n; one not longer than the old one keeps its place in the block.
  void Set(std::size_t n, std::string_view line);

  // The lines in order, for comparisons and for printing.
  class Iterator {
   public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    Iterator(const PuzzleLines* table, std::size_t n) : table_(table), n_(n) {}
    std::string_view operator*() const { return table_->Line(n_); }
    Iterator& operator++() {
      ++n_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++n_;
      return before;
    }
    bool operator==(const Iterator& other) const { return n_ == other.n_; }

   private:
    const PuzzleLines* table_ = nullptr;
    std::size_t n_ = 0;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  friend bool operator==(const PuzzleLines& a, const PuzzleLines& b);
  friend bool operator==(const PuzzleLines& a, const std::vector<std::string>& b);

 private:
  struct Span {
    std::uint32_t Begin = 0;
    std::uint32_t Length = 0;
  };

  std::string_view Line(std::size_t n) const {
    const Span span = spans_[n];
    return std::string_view(text_).substr(span.Begin, span.Length);
  }

  std::string text_;
  std::vector<Span> spans_;
};

}  // namespace gridon
