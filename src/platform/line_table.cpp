#include "platform/line_table.h"

#include <algorithm>

namespace marnolt {

LineTable::LineTable(const std::vector<std::string>& lines) {
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  ownText().reserve(bytes);
  for (const std::string& line : lines) push_back(line);
}

std::string& LineTable::ownText() {
  if (!text_) text_ = std::make_shared<std::string>();
  return *text_;
}

void LineTable::push_back(std::string_view line) {
  append_line([line](std::string& text) { text.append(line); });
}

void LineTable::ended(std::size_t start) {
  const std::size_t length = text_->size() - start;
  if (count_ == 0) {
    width_ = length;
    // Lines of a file the program wrote are all of one length.
    if (expected_ > 0) text_->reserve(expected_ * width_);
  }
  if (uniform_ && length != width_) {
    // From here on each line keeps where it starts.
    uniform_ = false;
    starts_.reserve(count_ + 2);
    for (std::size_t i = 0; i <= count_; ++i) starts_.push_back(i * width_);
  }
  ++count_;
  if (!uniform_) starts_.push_back(text_->size());
}

std::string_view LineTable::line(std::size_t row) const {
  const std::size_t at = order_.empty() ? row : order_[row];
  const std::string_view whole =
      uniform_ ? std::string_view(*text_).substr(at * width_, width_)
               : std::string_view(*text_).substr(starts_[at], starts_[at + 1] - starts_[at]);
  return whole.substr(std::min(column_, whole.size()), length_);
}

LineTable LineTable::reordered(std::vector<std::uint32_t> rows) const {
  LineTable result = *this;
  if (!order_.empty()) {
    for (std::uint32_t& row : rows) row = order_[row];
  }
  result.order_ = std::move(rows);
  return result;
}

LineTable LineTable::columns(std::size_t column, std::size_t length) const {
  LineTable result = *this;
  result.column_ += column;
  result.length_ = std::min(length, length_ > column ? length_ - column : 0);
  return result;
}

std::vector<std::string> LineTable::strings() const {
  std::vector<std::string> lines;
  lines.reserve(size());
  for (std::string_view line : *this) lines.emplace_back(line);
  return lines;
}

LineTable LineTable::inserted(std::size_t row, std::size_t count, std::string_view text) const {
  LineTable result;
  for (std::size_t i = 0; i <= size(); ++i) {
    if (i == row) {
      for (std::size_t k = 0; k < count; ++k) result.push_back(text);
    }
    if (i < size()) result.push_back(line(i));
  }
  return result;
}

LineTable LineTable::removed(std::size_t row, std::size_t count) const {
  LineTable result;
  for (std::size_t i = 0; i < size(); ++i) {
    if (i < row || i >= row + count) result.push_back(line(i));
  }
  return result;
}

LineTable LineTable::replaced(std::size_t row, std::string_view text) const {
  LineTable result;
  for (std::size_t i = 0; i < size(); ++i) result.push_back(i == row ? text : line(i));
  return result;
}

bool operator==(const LineTable& a, const LineTable& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool operator==(const LineTable& a, const std::vector<std::string>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::ostream& operator<<(std::ostream& out, const LineTable& table) {
  out << "{";
  for (std::size_t i = 0; i < table.size(); ++i) out << (i ? ", \"" : " \"") << table[i] << '"';
  return out << " }";
}

}  // namespace marnolt
