#include "dictionary/sorted_keys.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include "base/prefetch.h"

namespace parlavo {
namespace {

// True when a word's first twelve bytes hold no zero byte: then a key's
// zero padding cannot pass for a byte of the word, and where beginnings
// differ, they tell the bytes the word and the key share.
bool ZeroFreeBeginning(std::string_view word) { return word.substr(0, 12).find('\0') == std::string_view::npos; }

SortedKeys::Beginning BeginningOfKey(const KeyColumn& column, std::string_view key) {
  char folded[12];
  const std::size_t n = std::min(key.size(), sizeof folded);
  for (std::size_t i = 0; i < n; ++i) folded[i] = static_cast<char>(column.Folded(key[i]));
  return SortedKeys::Beginning::Of(std::string_view(folded, n));
}

}  // namespace

struct SortedKeys::Storage {
  std::vector<Entry> sorted;
  std::vector<std::uint64_t> directory;
  std::vector<std::uint32_t> block_min;
  std::vector<std::uint32_t> group_min;
};

SortedKeys::Beginning SortedKeys::Beginning::Of(std::string_view key) {
  const auto byte = [&](std::size_t i) -> unsigned { return i < key.size() ? static_cast<unsigned char>(key[i]) : 0u; };
  Beginning beginning;
  for (std::size_t i = 0; i < 8; ++i) beginning.first_eight = (beginning.first_eight << 8) | byte(i);
  for (std::size_t i = 8; i < 12; ++i) beginning.next_four = (beginning.next_four << 8) | byte(i);
  return beginning;
}

std::size_t SortedKeys::Beginning::SharedWith(const Beginning& other) const {
  if (const std::uint64_t differ = first_eight ^ other.first_eight; differ != 0) return std::countl_zero(differ) / 8;
  return 8 + std::countl_zero(next_four ^ other.next_four) / 8;
}

void SortedKeys::Build(const KeyColumn& column, std::size_t counted_from) {
  auto storage = std::make_shared<Storage>();
  const std::size_t count = column.Count();
  std::vector<Entry>& sorted = storage->sorted;
  std::vector<std::uint8_t> lengths(count);  // up to 255, for counting beginnings
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    const std::string_view key = column.Key(slot);
    lengths[slot] = static_cast<std::uint8_t>(std::min<std::size_t>(key.size(), 255));
    if (key.size() >= kShortestKey) {
      const Beginning beginning = BeginningOfKey(column, key);
      sorted.push_back({beginning.first_eight, slot, beginning.next_four});
    }
  }
  std::sort(sorted.begin(), sorted.end(), [&column](const Entry& a, const Entry& b) {
    if (a.beginning() != b.beginning()) return a.beginning() < b.beginning();
    const int order = column.CompareKeys(column.Key(a.slot), column.Key(b.slot));
    return order != 0 ? order < 0 : a.slot < b.slot;
  });
  for (std::size_t i = 0; i < sorted.size(); i += kDirectoryStride) storage->directory.push_back(sorted[i].first_eight);

  // A key adds the beginnings longer than what it shares with the key before
  // it (keys sharing their first twelve bytes count as sharing all).
  distinct_beginnings_ = 0;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const std::size_t length = lengths[sorted[i].slot];
    std::size_t shared = counted_from - 1;
    if (i > 0)
      shared = std::max(shared, std::min({sorted[i].beginning().SharedWith(sorted[i - 1].beginning()), length,
                                          std::size_t{lengths[sorted[i - 1].slot]}}));
    distinct_beginnings_ += length > shared ? length - shared : 0;
  }

  const std::size_t n = sorted.size();
  std::vector<std::uint32_t>& block_min = storage->block_min;
  block_min.assign(Blocks(n), std::numeric_limits<std::uint32_t>::max());
  for (std::size_t i = 0; i < n; ++i) block_min[i / kMinBlock] = std::min(block_min[i / kMinBlock], sorted[i].slot);
  storage->group_min.assign(Blocks(block_min.size()), std::numeric_limits<std::uint32_t>::max());
  for (std::size_t b = 0; b < block_min.size(); ++b)
    storage->group_min[b / kMinBlock] = std::min(storage->group_min[b / kMinBlock], block_min[b]);
  SetViews(*storage);
  storage_ = std::move(storage);
}

void SortedKeys::SetViews(const Storage& storage) {
  sorted_ = storage.sorted;
  directory_ = storage.directory;
  block_min_ = storage.block_min;
  group_min_ = storage.group_min;
}

void SortedKeys::Write(ImageWriter& image) const {
  image.Add(sorted_);
  image.Add(directory_);
  image.Add(block_min_);
  image.Add(group_min_);
}

bool SortedKeys::Read(ImageReader& image, const KeyColumn& column) {
  SortedKeys read;
  if (!image.Read(read.sorted_) || !image.Read(read.directory_) || !image.Read(read.block_min_) ||
      !image.Read(read.group_min_))
    return false;
  // The sizes the lookups rely on; the contents are checked where they are read.
  const std::size_t strides = (read.sorted_.size() + kDirectoryStride - 1) / kDirectoryStride;
  if (read.sorted_.size() > column.Count() || read.directory_.size() != strides ||
      read.block_min_.size() != Blocks(read.sorted_.size()) || read.group_min_.size() != Blocks(read.block_min_.size()))
    return false;
  *this = std::move(read);
  return true;
}

int SortedKeys::Compare(const KeyColumn& column, std::size_t i, std::string_view word,
                        const Beginning& word_beginning) const {
  const Beginning beginning = sorted_[i].beginning();
  if (beginning != word_beginning) return beginning < word_beginning ? -1 : 1;
  return column.CompareFolded(column.Key(sorted_[i].slot), word);
}

std::pair<std::size_t, std::size_t> SortedKeys::Stride(std::uint64_t first_eight) const {
  // Strides that start below the word's first eight bytes hold only smaller
  // keys up to their start; a stride that starts above them, only greater ones.
  const auto [below, above] = std::equal_range(directory_.begin(), directory_.end(), first_eight);
  const std::size_t first_stride = below - directory_.begin(), end_stride = above - directory_.begin();
  return {first_stride > 0 ? (first_stride - 1) * kDirectoryStride : 0,
          std::min(sorted_.size(), end_stride * kDirectoryStride)};
}

SortedKeys::Neighbourhood SortedKeys::Locate(const KeyColumn& column, std::string_view folded_word) const {
  // The key sharing the longest beginning with the word sorts next to it.
  const Beginning word_beginning = Beginning::Of(folded_word);
  auto [lo, hi] = Stride(word_beginning.first_eight);
  // The search's few cache lines, which it would read one after another.
  if (hi - lo <= 2 * kDirectoryStride)
    for (std::size_t i = lo; i < hi; i += 64 / sizeof(Entry)) Prefetch(&sorted_[i]);
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (Compare(column, mid, folded_word, word_beginning) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  // Where a neighbour's beginning differs from the word's, it tells the
  // shared bytes without reading the key.
  const bool zero_free = ZeroFreeBeginning(folded_word);
  const auto shared_with = [&](std::size_t i) {
    const std::size_t shared = sorted_[i].beginning().SharedWith(word_beginning);
    if (shared < 12 && zero_free) return std::min(shared, folded_word.size());
    return column.SharedFolded(column.Key(sorted_[i].slot), folded_word);
  };
  std::size_t shared = 0;
  if (lo < sorted_.size()) shared = shared_with(lo);
  if (lo > 0) shared = std::max(shared, shared_with(lo - 1));
  return {lo, shared};
}

std::optional<std::uint32_t> SortedKeys::FirstWithBeginning(const KeyColumn& column, std::string_view folded_word,
                                                            const Neighbourhood& near) const {
  if (near.shared == 0) return std::nullopt;
  // The keys that start with the beginning lie around the word's place;
  // gallop outwards from it, then search the last stride.
  const std::string_view beginning = folded_word.substr(0, near.shared);
  // A beginning of twelve bytes or fewer is answered by the sorted entries alone.
  const Beginning word_beginning = Beginning::Of(folded_word);
  const bool inline_answer = near.shared <= 12 && ZeroFreeBeginning(folded_word);
  const auto starts_with_it = [&](std::size_t i) {
    if (inline_answer) return sorted_[i].beginning().SharedWith(word_beginning) >= near.shared;
    return column.SharedFolded(column.Key(sorted_[i].slot), beginning) == beginning.size();
  };

  std::size_t first = near.position;  // first index known to start with it, searching downwards
  for (std::size_t step = 1; first > 0;) {
    const std::size_t probe = first >= step ? first - step : 0;
    if (!starts_with_it(probe)) {
      std::size_t lo = probe + 1, hi = first;  // answer in [lo, hi]
      while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        starts_with_it(mid) ? hi = mid : lo = mid + 1;
      }
      first = lo;
      break;
    }
    first = probe;
    step *= 2;
  }
  std::size_t last = near.position;  // one past the last index that starts with it
  for (std::size_t step = 1; last < sorted_.size();) {
    const std::size_t probe = std::min(last + step - 1, sorted_.size() - 1);
    if (!starts_with_it(probe)) {
      std::size_t lo = last, hi = probe;  // answer in [lo, hi]
      while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        starts_with_it(mid) ? lo = mid + 1 : hi = mid;
      }
      last = lo;
      break;
    }
    last = probe + 1;
    step *= 2;
  }
  return MinSlotInRange(first, last);
}

std::optional<std::uint32_t> SortedKeys::MinSlotInRange(std::size_t first, std::size_t last) const {
  // Single entries at the two ends, whole blocks next to them, whole groups
  // of blocks between: a few dozen reads for any range.
  last = std::min(last, sorted_.size());
  std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
  const auto entries = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) best = std::min(best, sorted_[i].slot);
  };
  const auto lowest = [&](std::span<const std::uint32_t> values, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < std::min(to, values.size()); ++i) best = std::min(best, values[i]);
  };
  const std::size_t first_block = (first + kMinBlock - 1) / kMinBlock, end_block = last / kMinBlock;
  if (first_block >= end_block) {
    entries(first, last);
  } else {
    entries(first, first_block * kMinBlock);
    entries(end_block * kMinBlock, last);
    const std::size_t first_group = (first_block + kMinBlock - 1) / kMinBlock, end_group = end_block / kMinBlock;
    if (first_group >= end_group) {
      lowest(block_min_, first_block, end_block);
    } else {
      lowest(block_min_, first_block, first_group * kMinBlock);
      lowest(block_min_, end_group * kMinBlock, end_block);
      lowest(group_min_, first_group, end_group);
    }
  }
  if (best == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return best;
}

std::size_t SortedKeys::MemoryBytes() const {
  return sorted_.size_bytes() + directory_.size_bytes() + block_min_.size_bytes() + group_min_.size_bytes();
}

}  // namespace parlavo
