#pragma once
// Items of text-record files as views into the text, without a copy or an
// allocation per item. The rules are those of RecordReader (record_file.h),
// which reads through this scanner too; a view stays valid as long as the
// text it points into.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

namespace marnolt {

// The form in which the program writes a record of K items whose items have
// the given widths: each item between double quotes, one comma between
// items, CR LF at the end, at most 64 bytes in all. A record that stands in
// the text exactly so is read in one step: reading by position rather than
// item by item is what keeps the searches near one plain read of the file
// (scanning a 100,000-draw history of 5.9 MB took 1.6 ms item by item, 0.65
// ms so, and one read of it with its lines counted 0.62 ms).
template <std::size_t K>
class RecordShape {
 public:
  constexpr explicit RecordShape(const std::array<std::size_t, K>& widths) {
    std::size_t pos = 0;
    const auto mark = [&](char c) {
      want_[pos] = static_cast<unsigned char>(c);
      care_[pos] = 0xFF;
      ++pos;
    };
    for (std::size_t i = 0; i < K; ++i) {
      mark('"');
      starts_[i] = pos;
      widths_[i] = widths[i];
      for (std::size_t k = 0; k < widths[i]; ++k) item_[pos++] = 1;
      mark('"');
      if (i + 1 < K) mark(',');
    }
    mark('\r');
    mark('\n');
    length_ = pos;
    blocks_ = (length_ + kBlock - 1) / kBlock;
  }

  // True when the text at `at`, with `available` bytes from there on, starts
  // with a record of this shape whose items hold no double quote; then
  // `items` holds them.
  [[nodiscard]]
  bool read(const char* at, std::size_t available, std::array<std::string_view, K>& items) const {
    if (!matches(at, available)) return false;
    items = itemsAt(at);
    return true;
  }

  // The same test, without taking the items. The bytes after the record up
  // to a whole number of blocks must be there too (they are not judged).
  bool matches(const char* at, std::size_t available) const {
    if (available < blocks_ * kBlock) return false;
    // Blocks of a fixed size and no early way out, so that the compiler
    // compares a block at once: byte by byte, scanning a 100,000-draw history
    // took 3.8-4.1 ms, against 0.65 ms.
    unsigned char wrong = 0;
    for (std::size_t b = 0; b < blocks_; ++b) {
      for (std::size_t k = b * kBlock; k < (b + 1) * kBlock; ++k) {
        const auto byte = static_cast<unsigned char>(at[k]);
        wrong |= static_cast<unsigned char>(((byte ^ want_[k]) & care_[k]) |
                                            (item_[k] & (byte == '"')));
      }
    }
    return wrong == 0;
  }

  // The items of a record of this shape that starts at `at`.
  std::array<std::string_view, K> itemsAt(const char* at) const {
    return itemsAt(at, std::make_index_sequence<K>());
  }

  std::size_t length() const { return length_; }
  // The items' widths.
  constexpr const std::array<std::size_t, K>& widths() const { return widths_; }

 private:
  static constexpr std::size_t kBlock = 16;

  // Built whole, item by item, rather than filled in a loop, which compilers
  // keep in memory: filled in a loop, scanning a 100,000-draw history took
  // 1.9 ms, against 0.65 ms.
  template <std::size_t... I>
  std::array<std::string_view, K> itemsAt(const char* at, std::index_sequence<I...>) const {
    return {std::string_view(at + starts_[I], widths_[I])...};
  }

  // The record byte by byte, over whole blocks: the bytes it must hold
  // (its quotes, commas and line end) in want_ where care_ is 0xFF, and 1 in
  // item_ where an item's byte (anything but a double quote) stands.
  std::array<unsigned char, 64> want_{};
  std::array<unsigned char, 64> care_{};
  std::array<unsigned char, 64> item_{};
  std::array<std::size_t, K> starts_{};
  std::array<std::size_t, K> widths_{};
  std::size_t length_ = 0;
  std::size_t blocks_ = 0;
};

class RecordScanner {
 public:
  RecordScanner() = default;
  explicit RecordScanner(std::string_view text) : text_(text) {}

  // True when nothing but blanks and line ends is left to read.
  bool atEnd() const {
    for (std::size_t i = pos_; i < text_.size(); ++i) {
      if (!isBlank(text_[i]) && !isLineEndChar(text_[i])) return false;
    }
    return true;
  }

  // The next item into `item`. False when the text holds no further item;
  // the scanner is then at its end.
  [[nodiscard]] bool nextItem(std::string_view& item) {
    const char* data = text_.data();
    const std::size_t size = text_.size();
    std::size_t pos = pos_;
    while (pos < size && isBlank(data[pos])) ++pos;
    // Empty lines between records separate nothing: pass over them, unless a
    // comma came just before (then the line end closes an empty item).
    if (!afterComma_) {
      while (pos < size && isLineEndChar(data[pos])) {
        ++pos;
        while (pos < size && isBlank(data[pos])) ++pos;
      }
    }
    if (pos >= size) {
      pos_ = size;
      afterComma_ = false;
      return false;
    }

    if (data[pos] == '"') {
      std::size_t close = pos + 1;
      while (close < size && data[close] != '"') ++close;
      if (close >= size) {
        // An unterminated quote takes the rest of the text.
        item = std::string_view(data + pos + 1, size - pos - 1);
        pos_ = size;
        afterComma_ = false;
        return true;
      }
      item = std::string_view(data + pos + 1, close - pos - 1);
      pos = close + 1;
      while (pos < size && data[pos] != ',' && !isLineEndChar(data[pos])) ++pos;
    } else {
      const std::size_t start = pos;
      while (pos < size && data[pos] != ',' && !isLineEndChar(data[pos])) ++pos;
      std::size_t end = pos;
      while (end > start && isBlank(data[end - 1])) --end;
      item = std::string_view(data + start, end - start);
    }
    if (pos < size && data[pos] == ',') {
      pos_ = pos + 1;
      afterComma_ = true;
    } else {
      // One line end: CR LF, a lone CR or a lone LF.
      if (pos < size && data[pos] == '\r') {
        ++pos;
        if (pos < size && data[pos] == '\n') ++pos;
      } else if (pos < size && data[pos] == '\n') {
        ++pos;
      }
      pos_ = pos;
      afterComma_ = false;
    }
    return true;
  }

  // Bytes of the text read so far.
  std::size_t position() const { return pos_; }

  // Where the scanner stands, in 32 bits (the text being a file's, at most
  // kRecordFileSizeCap bytes): a reader that keeps many records to read
  // again keeps their places, 4 bytes a record, rather than their items.
  std::uint32_t place() const {
    return static_cast<std::uint32_t>(pos_ << 1) | (afterComma_ ? 1U : 0U);
  }
  // A scanner of `text` that reads on from `place` as the one that gave it.
  static RecordScanner at(std::string_view text, std::uint32_t place) {
    RecordScanner scanner(text);
    scanner.pos_ = place >> 1;
    scanner.afterComma_ = (place & 1U) != 0;
    return scanner;
  }

  // The next K items. False when fewer than K are left: the scanner is then
  // at its end and `items` holds what was read.
  template <std::size_t K>
  [[nodiscard]] bool nextRecord(std::array<std::string_view, K>& items) {
    for (std::size_t i = quotedItems(items.data(), K); i < K; ++i) {
      if (!nextItem(items[i])) return false;
    }
    return true;
  }

  // The same, reading a record of `shape` in one step where it stands so.
  template <std::size_t K>
  [[nodiscard]]
  bool nextRecord(std::array<std::string_view, K>& items, const RecordShape<K>& shape) {
    return shapedRecord(items, shape) || nextRecord(items);
  }

  // Calls `each` with every whole record of K items, in text order, until the
  // text is at its end. Gives false when the text ends inside a record (that
  // record is not passed on), true otherwise.
  template <std::size_t K, typename Each>
  [[nodiscard]] bool forEachRecord(Each&& each) {
    std::array<std::string_view, K> items;
    while (!atEnd()) {
      if (!nextRecord(items)) return false;
      each(items);
    }
    return true;
  }
  template <std::size_t K, typename Each>
  [[nodiscard]] bool forEachRecord(const RecordShape<K>& shape, Each&& each) {
    return forEachRecord(
        shape, [&](const char* at) { each(shape.itemsAt(at)); }, each);
  }

  // The same, calling `shaped` with the first byte of each record that stands
  // in the form of `shape` (its items are shape.itemsAt() that byte), and
  // `each` with the items of any other.
  template <std::size_t K, typename Shaped, typename Each>
  [[nodiscard]] bool forEachRecord(const RecordShape<K>& shape, Shaped&& shaped, Each&& each) {
    std::array<std::string_view, K> items;
    const char* data = text_.data();
    const std::size_t size = text_.size();
    for (;;) {
      // A record of `shape` stands where the text is not at its end. At a
      // double quote, nextItem() would skip nothing before the item, so the
      // state after a comma makes no difference.
      {
        // The position is kept here while the run lasts, and stored when it
        // ends, however it ends.
        struct Run {
          RecordScanner& scanner;
          std::size_t pos;
          ~Run() {
            if (pos != scanner.pos_) {
              scanner.pos_ = pos;
              scanner.afterComma_ = false;
            }
          }
        } run{*this, pos_};
        while (run.pos < size && data[run.pos] == '"' &&
               shape.matches(data + run.pos, size - run.pos)) {
          const char* at = data + run.pos;
          run.pos += shape.length();
          shaped(at);
        }
      }
      if (atEnd()) return true;
      if (!nextRecord(items)) return false;
      each(items);
    }
  }

 private:
  // Reads the next record in one step when it stands in the form of `shape`;
  // false, having read nothing, otherwise.
  template <std::size_t K>
  bool shapedRecord(std::array<std::string_view, K>& items, const RecordShape<K>& shape) {
    // At a double quote, nextItem() would skip nothing before the item, so
    // the state after a comma makes no difference.
    if (pos_ < text_.size() && text_[pos_] == '"' &&
        shape.read(text_.data() + pos_, text_.size() - pos_, items)) {
      pos_ += shape.length();
      afterComma_ = false;
      return true;
    }
    return false;
  }

  // The files the program writes hold nothing but items between quotes,
  // each followed at once by a comma or a line end. Reads up to k such items
  // as nextItem() would, and stops at the first item of any other form (or
  // one that ends the text), leaving it to nextItem(). Gives how many it read.
  std::size_t quotedItems(std::string_view* items, std::size_t k) {
    const char* data = text_.data();
    const std::size_t size = text_.size();
    std::size_t pos = pos_;
    bool comma = afterComma_;
    std::size_t i = 0;
    for (; i < k; ++i) {
      if (pos >= size || data[pos] != '"') break;
      std::size_t close = pos + 1;
      while (close < size && data[close] != '"') ++close;
      if (close + 1 >= size) break;
      const char after = data[close + 1];
      if (after != ',' && !isLineEndChar(after)) break;
      items[i] = std::string_view(data + pos + 1, close - pos - 1);
      pos = close + 2;
      comma = after == ',';
      if (after == '\r' && pos < size && data[pos] == '\n') ++pos;
    }
    pos_ = pos;
    afterComma_ = comma;
    return i;
  }

  static bool isBlank(char c) { return c == ' ' || c == '\t'; }
  static bool isLineEndChar(char c) { return c == '\r' || c == '\n'; }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool afterComma_ = false;
};

// True when the text of one record, with what the reader passed over before
// it (from one record's end to the next one's), stands on one line of its
// own. The program writes each record on a line of its own: a record that
// shares a line with another, or runs over two, tells of items lost or
// added before it, and of every record after it read out of place.
inline bool standsOnItsOwnLine(std::string_view record) {
  const std::size_t start = record.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return true;
  record.remove_prefix(start);
  if (record.ends_with(',')) return false;  // the next record starts on its line
  if (record.ends_with('\n')) record.remove_suffix(1);
  if (record.ends_with('\r')) record.remove_suffix(1);
  return record.find_first_of("\r\n") == std::string_view::npos;
}

// How far a text reads as records.
struct RecordCount {
  std::size_t records = 0;  // whole records read
  bool whole = false;       // false: the text ends inside the record after them
};

// Counts the records of K items of `text` as RecordScanner reads them, each
// in one step where it stands as `shape` says (item by item without a shape).
// `each` is given the items of every whole record and may end the count by
// returning false: the records up to that one count, and the text as whole.
template <std::size_t K, typename Each>
RecordCount countRecords(std::string_view text, const RecordShape<K>* shape, Each&& each) {
  RecordScanner scanner(text);
  std::array<std::string_view, K> items;
  RecordCount count;
  while (!scanner.atEnd()) {
    if (!(shape ? scanner.nextRecord(items, *shape) : scanner.nextRecord(items))) return count;
    ++count.records;
    if (!each(items)) break;
  }
  count.whole = true;
  return count;
}
template <std::size_t K>
RecordCount countRecords(std::string_view text, const RecordShape<K>* shape) {
  return countRecords<K>(text, shape, [](const auto&) { return true; });
}

}  // namespace marnolt
