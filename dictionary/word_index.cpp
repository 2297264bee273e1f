/*
 * Builds two structures over one set of folded keys and answers each lookup from one of them. A
 * hash table with linear probing finds the lowest slot of an equal key. A sorted list of slots
 * finds the keys that share a beginning as one contiguous run, and a segment tree over that list
 * gives the run's lowest slot. Build fills them all and must come first; the lookups only read,
 * and find nothing before it.
 */
#include "dictionary/word_index.h"

#include <algorithm>
#include <limits>

namespace parlavo {
namespace {

// Keys shorter than this can never be a common beginning of five letters.
constexpr std::size_t kShortestBeginning = 5;

std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

std::uint64_t WordIndex::Hash(std::string_view key) {
  std::uint64_t hash = kHashSeed;
  for (char c : key) hash = HashStep(hash, static_cast<unsigned char>(c));
  return hash;
}

// Takes over both arguments and replaces any earlier index. The offsets need one entry more than
// there are keys, because the end of each key is read from the next entry.
void WordIndex::Build(std::string folded_keys, std::vector<std::uint32_t> offsets) {
  keys_ = std::move(folded_keys);
  offsets_ = std::move(offsets);
  const std::size_t count = offsets_.empty() ? 0 : offsets_.size() - 1;

  // A power of two lets the mask replace a modulo, and at least half the entries stay empty, so
  // each probe ends. Ten keys need 20 entries and get 32.
  std::size_t capacity = 16;
  while (capacity < count * 2) capacity *= 2;
  table_.assign(capacity, Entry{});
  table_mask_ = capacity - 1;
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    const std::string_view key = Key(slot);
    const std::uint64_t hash = Hash(key);
    // The low bits choose the entry and the high 32 bits are kept as a tag, so that most unequal
    // keys are told apart without comparing text.
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::uint64_t i = hash & table_mask_;; i = (i + 1) & table_mask_) {
      Entry& entry = table_[i];
      if (entry.slot_plus_one == 0) {
        entry = {tag, slot + 1};
        break;
      }
      if (entry.hash_tag == tag && Key(entry.slot_plus_one - 1) == key) break;  // an earlier slot wins
    }
  }

  sorted_.clear();
  for (std::uint32_t slot = 0; slot < count; ++slot)
    if (Key(slot).size() >= kShortestBeginning) sorted_.push_back(slot);
  // Equal keys are ordered by slot, which keeps the order definite.
  std::sort(sorted_.begin(), sorted_.end(), [this](std::uint32_t a, std::uint32_t b) {
    const int order = Key(a).compare(Key(b));
    return order != 0 ? order < 0 : a < b;
  });
  const std::size_t n = sorted_.size();
  // Leaves sit at n to 2n-1 in sorted order.
  min_tree_.assign(2 * n, std::numeric_limits<std::uint32_t>::max());
  for (std::size_t i = 0; i < n; ++i) min_tree_[n + i] = sorted_[i];
  // Parents are filled from the highest down, since each needs both children finished; entry 0
  // stays unused.
  for (std::size_t i = n; i-- > 1;) min_tree_[i] = std::min(min_tree_[2 * i], min_tree_[2 * i + 1]);
}

// The hash must be the one Hash gives for folded_key, or the probe starts at the wrong entry and
// misses a key that is present.
int WordIndex::FirstExact(std::string_view folded_key, std::uint64_t hash) const {
  if (table_.empty()) return kNone;
  const auto tag = static_cast<std::uint32_t>(hash >> 32);
  for (std::uint64_t i = hash & table_mask_;; i = (i + 1) & table_mask_) {
    const Entry& entry = table_[i];
    if (entry.slot_plus_one == 0) return kNone;
    if (entry.hash_tag == tag && Key(entry.slot_plus_one - 1) == folded_key)
      return static_cast<int>(entry.slot_plus_one - 1);
  }
}

WordIndex::Beginning WordIndex::FirstWithLongestBeginning(std::string_view folded_word,
                                                          std::size_t min_length) const {
  min_length = std::max(min_length, kShortestBeginning);
  if (folded_word.size() < min_length || sorted_.empty()) return {};

  // The key sharing the longest beginning with the word sorts next to it.
  const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), folded_word,
                                   [this](std::uint32_t slot, std::string_view word) { return Key(slot) < word; });
  std::size_t shared = 0;
  if (at != sorted_.end()) shared = CommonPrefix(Key(*at), folded_word);
  if (at != sorted_.begin()) shared = std::max(shared, CommonPrefix(Key(*(at - 1)), folded_word));
  if (shared < min_length) return {};

  // Keys cut to the shared length are still in order, so those with this beginning lie together
  // around at. For "casadito" with keys "casada", "casado" and "casamiento", at is "casado", 5
  // letters are shared, and the run is the first two keys.
  const std::string_view beginning = folded_word.substr(0, shared);
  const auto first = std::lower_bound(sorted_.begin(), at, beginning, [this](std::uint32_t slot, std::string_view b) {
    return Key(slot).substr(0, b.size()) < b;
  });
  const auto last = std::upper_bound(at, sorted_.end(), beginning, [this](std::string_view b, std::uint32_t slot) {
    return b < Key(slot).substr(0, b.size());
  });
  return {MinSlotInRange(first - sorted_.begin(), last - sorted_.begin()), shared};
}

// Covers sorted positions first up to but not including last. An odd lo is a right child, whose
// parent would reach outside the range, so it is taken alone; an odd hi likewise gives up the node
// before it. With n = 4, positions 1 and 2 start as lo 5 and hi 7, and nodes 5 and 6 are taken.
int WordIndex::MinSlotInRange(std::size_t first, std::size_t last) const {
  const std::size_t n = sorted_.size();
  std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
  for (std::size_t lo = first + n, hi = last + n; lo < hi; lo /= 2, hi /= 2) {
    if (lo & 1) best = std::min(best, min_tree_[lo++]);
    if (hi & 1) best = std::min(best, min_tree_[--hi]);
  }
  return static_cast<int>(best);
}

std::size_t WordIndex::MemoryBytes() const {
  return keys_.capacity() + offsets_.capacity() * sizeof(std::uint32_t) + table_.capacity() * sizeof(Entry) +
         sorted_.capacity() * sizeof(std::uint32_t) + min_tree_.capacity() * sizeof(std::uint32_t);
}

}  // namespace parlavo
