#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace parlavo {

// Where each line of `index` lies in the file's bytes.
struct LineSpan {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

// The lines of `index` as two word columns, split at each pair's first colon
// when a word is asked for: views into the bytes, which others keep alive.
// Lines past the pairs, and lines a damaged image places outside the bytes,
// read as empty words.
class WordColumns {
 public:
  static constexpr std::size_t kSpanishWordLimit = 99;
  enum class Side { English, Spanish };
  static Side Other(Side side) { return side == Side::English ? Side::Spanish : Side::English; }

  WordColumns() = default;
  WordColumns(std::string_view bytes, std::span<const LineSpan> lines, int pair_count)
      : bytes_(bytes), lines_(lines), pair_count_(pair_count) {}

  std::string_view bytes() const { return bytes_; }
  std::span<const LineSpan> lines() const { return lines_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  int PairCount() const { return pair_count_; }

  std::string_view Line(int i) const {
    if (i < 0 || i >= LineCount()) return {};
    const LineSpan& s = lines_[static_cast<std::size_t>(i)];
    if (s.offset > bytes_.size() || s.length > bytes_.size() - s.offset) return {};
    return bytes_.substr(s.offset, s.length);
  }
  struct Pair {
    std::string_view english, spanish;
    std::string_view Word(Side side) const { return side == Side::English ? english : spanish; }
  };
  Pair Split(int i) const {
    if (i >= pair_count_) return {};
    const std::string_view line = Line(i);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return {};  // only in a damaged image
    return {line.substr(0, colon), line.substr(colon + 1, kSpanishWordLimit)};
  }
  std::string_view Word(int i, Side side) const { return Split(i).Word(side); }

 private:
  std::string_view bytes_;
  std::span<const LineSpan> lines_;
  int pair_count_ = 0;
};

}  // namespace parlavo
