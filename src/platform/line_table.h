#pragma once
// Many short lines of text in one buffer: the long lists of the main window
// keep their lines so, and every control that shows the same lines shares
// one table. A line costs its bytes and, only where the lines differ in
// length, one 4-byte offset; a copy shares all of it, a table in another
// order shares it and adds one index per line, and a table of the same
// columns of every line shares it whole. The text is at most 4 GiB.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace marnolt {

class LineTable {
 public:
  LineTable() = default;

  // Adds a line at the end (only while no other table shares the text).
  void push_back(std::string_view line);
  // Adds the line that `write` appends to the text it is given (and nothing
  // else), made in place without a string of its own.
  template <typename Write>
  void append_line(Write&& write) {
    std::string& text = ownStore().text;
    const std::size_t start = text.size();
    write(text);
    ended(start);
  }
  // Room for about `lines` lines as long as the first one added.
  void reserve(std::size_t lines) { expected_ = lines; }
  // Room for `lines` lines of at most `bytes` in all, so that the text never
  // moves while they are added: a move holds the old text and the new one,
  // twice as large, at once. Room never written to is not taken from the
  // system, so a generous bound costs nothing.
  void reserve(std::size_t lines, std::size_t bytes);

  std::size_t size() const { return order_ ? order_->size() : count_; }
  bool empty() const { return size() == 0; }
  std::string_view operator[](std::size_t row) const { return line(row); }
  std::string_view front() const { return line(0); }

  // The lines in the order of `rows` (rows of this table, any number of
  // them), sharing the text.
  LineTable reordered(std::vector<std::uint32_t> rows) const;
  // Of every line, the `length` characters from `column` on (fewer where the
  // line ends first), sharing the text.
  LineTable columns(std::size_t column, std::size_t length) const;

  // The same table with `count` lines of `text` inserted at `row`, removed
  // from `row`, or row `row` replaced: each builds a table of its own.
  LineTable inserted(std::size_t row, std::size_t count, std::string_view text) const;
  LineTable removed(std::size_t row, std::size_t count) const;
  LineTable replaced(std::size_t row, std::string_view text) const;

  class const_iterator {
   public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    const_iterator() = default;
    const_iterator(const LineTable* table, std::size_t row) : table_(table), row_(row) {}
    std::string_view operator*() const { return table_->line(row_); }
    const_iterator& operator++() { ++row_; return *this; }
    const_iterator operator++(int) { const_iterator old = *this; ++row_; return old; }
    bool operator==(const const_iterator& other) const { return row_ == other.row_; }

   private:
    const LineTable* table_ = nullptr;
    std::size_t row_ = 0;
  };
  using iterator = const_iterator;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  // The lines' bytes and where each starts, shared by every copy and every
  // table made of them.
  struct Store {
    std::string text;
    std::vector<std::uint32_t> starts;  // once not uniform: where each line starts, and the end
  };

  std::string_view line(std::size_t row) const;
  Store& ownStore();
  // Counts the line from `start` to the end of the text as added.
  void ended(std::size_t start);

  std::shared_ptr<Store> store_;
  std::size_t count_ = 0;    // lines in the text
  std::size_t expected_ = 0;
  bool bounded_ = false;     // reserve() was told how many bytes the lines take
  std::size_t width_ = 0;    // the length of every line while all are equal
  bool uniform_ = true;      // every line is width_ long: no starts kept
  std::shared_ptr<const std::vector<std::uint32_t>> order_;  // row -> line; none: text order
  std::size_t column_ = 0;           // each line shown from here on,
  std::size_t length_ = std::string_view::npos;  // for at most so many characters
};

}  // namespace marnolt
