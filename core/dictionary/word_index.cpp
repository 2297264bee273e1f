#include "dictionary/word_index.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <random>
#include <system_error>
#include <thread>

namespace parlavo {
namespace {

// Shorter keys only ever match a whole word, which the hash table answers.
constexpr std::size_t kShortestSortedKey = 3;

std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// Zero padding keeps the order of the full keys wherever beginnings differ.
std::uint64_t Beginning(std::string_view key) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 8; ++i) value = (value << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  return value;
}

}  // namespace

const WordIndex::HashKey WordIndex::kHashKey = [] {
  std::random_device random;
  const auto draw = [&random] { return (std::uint64_t{random()} << 32) ^ random(); };
  return HashKey{draw(), draw() | 1u, draw()};
}();

std::uint64_t WordIndex::Hash(std::string_view key) {
  std::uint64_t hash = HashSeed();
  for (char c : key) hash = HashStep(hash, static_cast<unsigned char>(c));
  return hash;
}

void WordIndex::Build(std::string folded_keys, std::vector<std::uint32_t> offsets, bool with_beginnings) {
  keys_ = std::move(folded_keys);
  offsets_ = std::move(offsets);
  sorted_.clear();
  directory_.clear();
  min_tree_.clear();
  if (!with_beginnings) return BuildTable();
  // The table and the sorted keys only read the keys: two threads build them.
  try {
    std::thread table([this] { BuildTable(); });
    BuildSorted();
    table.join();
  } catch (const std::system_error&) {  // no thread to be had: one after the other
    BuildTable();
    BuildSorted();
  }
}

void WordIndex::BuildTable() {
  const std::size_t count = offsets_.empty() ? 0 : offsets_.size() - 1;
  std::size_t capacity = 16;
  while (capacity < count * 2) capacity *= 2;
  table_.assign(capacity, Entry{});
  table_mask_ = capacity - 1;
  table_shift_ = 64 - std::countr_zero(capacity);
  longest_probe_ = 0;
  std::size_t filter_words = 1;
  while (filter_words * 64 < count * 8) filter_words *= 2;  // 8 bits a key
  filter_.assign(filter_words, 0);
  filter_mask_ = filter_words - 1;
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    const std::string_view key = Key(slot);
    const std::uint64_t hash = Hash(key);
    filter_[(hash >> 40) & filter_mask_] |= FilterBits(hash);
    const auto tag = static_cast<std::uint32_t>(hash);
    std::size_t probe = 0;
    for (std::uint64_t i = Position(hash);; i = (i + 1) & table_mask_) {
      longest_probe_ = std::max(longest_probe_, ++probe);
      Entry& entry = table_[i];
      if (entry.slot_plus_one == 0) {
        entry = {tag, slot + 1, offsets_[slot], static_cast<std::uint32_t>(key.size())};
        break;
      }
      if (Holds(entry, tag, key)) break;  // an earlier slot wins
    }
  }
}

void WordIndex::BuildSorted() {
  const std::size_t count = offsets_.empty() ? 0 : offsets_.size() - 1;
  for (std::uint32_t slot = 0; slot < count; ++slot)
    if (Key(slot).size() >= kShortestSortedKey) sorted_.push_back({Beginning(Key(slot)), slot});
  std::sort(sorted_.begin(), sorted_.end(), [this](const SortedKey& a, const SortedKey& b) {
    if (a.beginning != b.beginning) return a.beginning < b.beginning;
    const int order = Key(a.slot).compare(Key(b.slot));
    return order != 0 ? order < 0 : a.slot < b.slot;
  });
  for (std::size_t i = 0; i < sorted_.size(); i += kDirectoryStride) directory_.push_back(sorted_[i].beginning);
  const std::size_t n = sorted_.size();
  min_tree_.assign(2 * n, std::numeric_limits<std::uint32_t>::max());
  for (std::size_t i = 0; i < n; ++i) min_tree_[n + i] = sorted_[i].slot;
  for (std::size_t i = n; i-- > 1;) min_tree_[i] = std::min(min_tree_[2 * i], min_tree_[2 * i + 1]);
}

int WordIndex::FirstExact(std::string_view folded_key, std::uint64_t hash) const {
  if (table_.empty() || !MayHold(hash)) return kNone;
  const auto tag = static_cast<std::uint32_t>(hash);
  for (std::uint64_t i = Position(hash);; i = (i + 1) & table_mask_) {
    const Entry& entry = table_[i];
    if (entry.slot_plus_one == 0) return kNone;
    if (Holds(entry, tag, folded_key)) return static_cast<int>(entry.slot_plus_one - 1);
  }
}

int WordIndex::Compare(std::size_t i, std::string_view word, std::uint64_t word_beginning) const {
  if (sorted_[i].beginning != word_beginning) return sorted_[i].beginning < word_beginning ? -1 : 1;
  return Key(sorted_[i].slot).compare(word);
}

WordIndex::Neighbourhood WordIndex::Locate(std::string_view folded_word) const {
  // The key sharing the longest beginning with the word sorts next to it.
  const std::uint64_t word_beginning = Beginning(folded_word);
  // Strides that start below the word's beginning hold only smaller keys up
  // to their start; a stride that starts above it, only greater ones.
  const auto [below, above] = std::equal_range(directory_.begin(), directory_.end(), word_beginning);
  const std::size_t first_stride = below - directory_.begin(), end_stride = above - directory_.begin();
  std::size_t lo = first_stride > 0 ? (first_stride - 1) * kDirectoryStride : 0;
  std::size_t hi = std::min(sorted_.size(), end_stride * kDirectoryStride);
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (Compare(mid, folded_word, word_beginning) < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  std::size_t shared = 0;
  if (lo < sorted_.size()) shared = CommonPrefix(Key(sorted_[lo].slot), folded_word);
  if (lo > 0) shared = std::max(shared, CommonPrefix(Key(sorted_[lo - 1].slot), folded_word));
  return {lo, shared};
}

int WordIndex::FirstWithBeginning(std::string_view folded_word, const Neighbourhood& near) const {
  if (near.shared == 0) return kNone;
  // The keys that start with the beginning lie around the word's place;
  // gallop outwards from it, then search the last stride.
  const std::string_view beginning = folded_word.substr(0, near.shared);
  const auto starts_with_it = [&](std::size_t i) { return Key(sorted_[i].slot).starts_with(beginning); };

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

int WordIndex::MinSlotInRange(std::size_t first, std::size_t last) const {
  const std::size_t n = sorted_.size();
  std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
  for (std::size_t lo = first + n, hi = last + n; lo < hi; lo /= 2, hi /= 2) {
    if (lo & 1) best = std::min(best, min_tree_[lo++]);
    if (hi & 1) best = std::min(best, min_tree_[--hi]);
  }
  return best == std::numeric_limits<std::uint32_t>::max() ? kNone : static_cast<int>(best);
}

std::size_t WordIndex::MemoryBytes() const {
  return keys_.capacity() + offsets_.capacity() * sizeof(std::uint32_t) + filter_.capacity() * sizeof(std::uint64_t) +
         table_.capacity() * sizeof(Entry) + sorted_.capacity() * sizeof(SortedKey) +
         directory_.capacity() * sizeof(std::uint64_t) + min_tree_.capacity() * sizeof(std::uint32_t);
}

}  // namespace parlavo
