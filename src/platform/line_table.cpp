#include "platform/line_table.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace marnolt {

LineTable::Store& LineTable::ownStore() {
  if (!store_) store_ = std::make_shared<Store>();
  return *store_;
}

void LineTable::push_back(std::string_view line) {
  append_line([line](std::string& text) { text.append(line); });
}

void LineTable::reserve(std::size_t lines, std::size_t bytes) {
  expected_ = lines;
  bounded_ = true;
  ownStore().text.reserve(bytes);
}

namespace {
std::uint32_t offset(std::size_t at) {
  if (at > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("lines over 4 GiB");
  return static_cast<std::uint32_t>(at);
}
}  // namespace

void LineTable::ended(std::size_t start) {
  std::string& text = store_->text;
  std::vector<std::uint32_t>& starts = store_->starts;
  const std::size_t length = text.size() - start;
  if (count_ == 0) {
    width_ = length;
    // Lines of a file the program wrote are all of one length, so the first
    // tells the room for all, where no bound was given. A first line of a
    // garbage file can be far longer than the rest: past this the text grows
    // as it goes.
    constexpr std::size_t kMostGuessed = std::size_t{64} << 20;
    if (!bounded_ && width_ > 0 && expected_ <= kMostGuessed / width_ &&
        expected_ * width_ > text.capacity()) {
      text.reserve(expected_ * width_);
    }
  }
  if (uniform_ && length != width_) {
    // From here on each line keeps where it starts: room for them all at
    // once, as the text's.
    uniform_ = false;
    starts.reserve(std::max(expected_, count_ + 1) + 1);
    for (std::size_t i = 0; i <= count_; ++i) starts.push_back(offset(i * width_));
  }
  ++count_;
  if (!uniform_) starts.push_back(offset(text.size()));
}

std::string_view LineTable::line(std::size_t row) const {
  const std::size_t at = order_ ? (*order_)[row] : row;
  const std::string_view text = store_->text;
  const std::vector<std::uint32_t>& starts = store_->starts;
  const std::string_view whole = uniform_ ? text.substr(at * width_, width_)
                                          : text.substr(starts[at], starts[at + 1] - starts[at]);
  return whole.substr(std::min(column_, whole.size()), length_);
}

LineTable LineTable::reordered(std::vector<std::uint32_t> rows) const {
  LineTable result = *this;
  if (order_) {
    for (std::uint32_t& row : rows) row = (*order_)[row];
  }
  result.order_ = std::make_shared<const std::vector<std::uint32_t>>(std::move(rows));
  return result;
}

LineTable LineTable::columns(std::size_t column, std::size_t length) const {
  LineTable result = *this;
  result.column_ += column;
  result.length_ = std::min(length, length_ > column ? length_ - column : 0);
  return result;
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

}  // namespace marnolt
