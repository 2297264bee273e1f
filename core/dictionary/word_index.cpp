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

// True when a word's first twelve bytes hold no zero byte: then a key's
// zero padding cannot pass for a byte of the word, and where beginnings
// differ, they tell the bytes the word and the key share.
bool ZeroFreeBeginning(std::string_view word) { return word.substr(0, 12).find('\0') == std::string_view::npos; }

}  // namespace

struct WordIndex::Storage {
  std::vector<std::uint64_t> filter;
  std::vector<Entry> table;
  std::vector<SortedKey> sorted;
  std::vector<std::uint64_t> beginning_filter;
  std::vector<std::uint64_t> directory;
  std::vector<std::uint32_t> block_min;
  std::vector<std::uint32_t> group_min;
};

WordIndex::Beginning WordIndex::Beginning::Of(std::string_view key) {
  const auto byte = [&](std::size_t i) -> unsigned { return i < key.size() ? static_cast<unsigned char>(key[i]) : 0u; };
  Beginning beginning;
  for (std::size_t i = 0; i < 8; ++i) beginning.first_eight = (beginning.first_eight << 8) | byte(i);
  for (std::size_t i = 8; i < 12; ++i) beginning.next_four = (beginning.next_four << 8) | byte(i);
  return beginning;
}

std::size_t WordIndex::Beginning::SharedWith(const Beginning& other) const {
  if (const std::uint64_t differ = first_eight ^ other.first_eight; differ != 0) return std::countl_zero(differ) / 8;
  return 8 + std::countl_zero(next_four ^ other.next_four) / 8;
}

WordIndex::HashKey WordIndex::NewHashKey() {
  std::random_device random;
  const auto draw = [&random] { return (std::uint64_t{random()} << 32) ^ random(); };
  return HashKey{draw(), draw() | 1u, draw()};
}

int WordIndex::CompareFolded(std::string_view key, std::string_view folded) const {
  const std::size_t n = std::min(key.size(), folded.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char a = Folded(key[i]), b = static_cast<unsigned char>(folded[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return key.size() == folded.size() ? 0 : key.size() < folded.size() ? -1 : 1;
}

int WordIndex::CompareKeys(std::string_view a, std::string_view b) const {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = Folded(a[i]), y = Folded(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

std::size_t WordIndex::SharedFolded(std::string_view key, std::string_view folded) const {
  const std::size_t n = std::min(key.size(), folded.size());
  std::size_t i = 0;
  while (i < n && Folded(key[i]) == static_cast<unsigned char>(folded[i])) ++i;
  return i;
}

WordIndex::Beginning WordIndex::BeginningOfKey(std::string_view key) const {
  char folded[12];
  const std::size_t n = std::min(key.size(), sizeof folded);
  for (std::size_t i = 0; i < n; ++i) folded[i] = static_cast<char>(Folded(key[i]));
  return Beginning::Of(std::string_view(folded, n));
}

std::uint64_t WordIndex::Hash(const HashKey& key, std::string_view text) {
  std::uint64_t hash = key.seed;
  for (char c : text) hash = HashStep(key, hash, static_cast<unsigned char>(c));
  return hash;
}

void WordIndex::Build(const Keys& keys, const HashKey& hash_key, KeyFilter only, bool with_beginnings) {
  auto storage = std::make_shared<Storage>();
  keys_ = keys;
  hash_key_ = hash_key;
  if (!with_beginnings) {
    BuildTable(*storage, only);
  } else {
    // The table and the sorted keys only read the keys: two threads build them.
    try {
      std::thread sorted([this, &storage] { BuildSorted(*storage); });
      BuildTable(*storage, only);
      sorted.join();
    } catch (const std::system_error&) {  // no thread to be had: one after the other
      BuildTable(*storage, only);
      BuildSorted(*storage);
    }
  }
  SetViews(*storage);
  owner_ = std::move(storage);
}

void WordIndex::SetViews(const Storage& storage) {
  filter_ = storage.filter;
  table_ = storage.table;
  sorted_ = storage.sorted;
  beginning_filter_ = storage.beginning_filter;
  directory_ = storage.directory;
  block_min_ = storage.block_min;
  group_min_ = storage.group_min;
}

void WordIndex::BuildTable(Storage& storage, KeyFilter only) {
  std::vector<std::uint32_t> chosen;  // with a filter: the slots it admits
  if (only != nullptr)
    for (std::uint32_t slot = 0; slot < KeyCount(); ++slot)
      if (only(Key(slot))) chosen.push_back(slot);
  const std::size_t count = only != nullptr ? chosen.size() : KeyCount();
  // Two-thirds full at most: with the filter in front, a search mostly
  // stays in one cache line, and the table takes half what doubling would.
  const std::size_t capacity = std::max<std::size_t>(16, count + count / 2 + 1);
  std::vector<Entry>& table = storage.table;
  table.assign(capacity, Entry{});
  table_ = table;  // for Position
  longest_probe_ = 0;
  std::size_t filter_words = 1;
  while (filter_words * 64 < count * 8) filter_words *= 2;  // 8 bits a key
  std::vector<std::uint64_t>& filter = storage.filter;
  filter.assign(filter_words, 0);
  const std::string_view bytes = Bytes();
  const auto add = [&](std::uint32_t slot) {
    const WordColumns::Pair pair = keys_.columns.Split(static_cast<int>(slot));
    const std::string_view key = pair.Word(keys_.side), value = pair.Word(WordColumns::Other(keys_.side));
    std::uint64_t hash = hash_key_.seed;
    for (char c : key) hash = HashStep(hash_key_, hash, Folded(c));
    filter[(hash >> 40) & (filter_words - 1)] |= FilterBits(hash);
    const std::uint16_t tag = Tag(hash);
    std::size_t probe = 0;
    for (std::uint64_t i = Position(hash);; i = Next(i)) {
      longest_probe_ = std::max(longest_probe_, ++probe);
      Entry& entry = table[i];
      if (entry.slot_plus_one == 0) {
        const auto length = [](std::size_t n) { return static_cast<std::uint8_t>(std::min<std::size_t>(n, kLong)); };
        // Words past the pairs are no views into the bytes.
        const auto offset = static_cast<std::uint32_t>(key.data() == nullptr ? 0 : key.data() - bytes.data());
        entry = {slot + 1, offset, tag, length(key.size()), length(value.size())};
        // Where the value does not lie where the entry says, ask the columns.
        if (ValueOf(entry).data() != value.data()) entry.value_length = kLong;
        return;
      }
      if (entry.hash_tag == tag && CompareKeys(Key(entry.slot_plus_one - 1), key) == 0) return;  // an earlier slot wins
    }
  };
  if (only != nullptr) {
    for (std::uint32_t slot : chosen) add(slot);
  } else {
    for (std::uint32_t slot = 0; slot < KeyCount(); ++slot) add(slot);
  }
}

void WordIndex::BuildSorted(Storage& storage) const {
  const std::size_t count = KeyCount();
  std::vector<SortedKey>& sorted = storage.sorted;
  std::vector<std::uint8_t> lengths(count);  // up to 255
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    const std::string_view key = Key(slot);
    lengths[slot] = static_cast<std::uint8_t>(std::min<std::size_t>(key.size(), 255));
    if (key.size() >= kShortestSortedKey) {
      const Beginning beginning = BeginningOfKey(key);
      sorted.push_back({beginning.first_eight, slot, beginning.next_four});
    }
  }
  std::sort(sorted.begin(), sorted.end(), [this](const SortedKey& a, const SortedKey& b) {
    if (a.beginning() != b.beginning()) return a.beginning() < b.beginning();
    const int order = CompareKeys(Key(a.slot), Key(b.slot));
    return order != 0 ? order < 0 : a.slot < b.slot;
  });
  for (std::size_t i = 0; i < sorted.size(); i += kDirectoryStride) storage.directory.push_back(sorted[i].first_eight);
  BuildBeginningFilter(storage, lengths);
  const std::size_t n = sorted.size();
  storage.block_min.assign(Blocks(n), std::numeric_limits<std::uint32_t>::max());
  for (std::size_t i = 0; i < n; ++i)
    storage.block_min[i / kMinBlock] = std::min(storage.block_min[i / kMinBlock], sorted[i].slot);
  storage.group_min.assign(Blocks(storage.block_min.size()), std::numeric_limits<std::uint32_t>::max());
  for (std::size_t b = 0; b < storage.block_min.size(); ++b)
    storage.group_min[b / kMinBlock] = std::min(storage.group_min[b / kMinBlock], storage.block_min[b]);
}

void WordIndex::BuildBeginningFilter(Storage& storage, std::span<const std::uint8_t> lengths) const {
  // Sized by the beginnings that differ, counted along the sorted keys: a
  // key adds those longer than what it shares with the key before it
  // (keys sharing their first twelve bytes count as sharing all).
  const std::vector<SortedKey>& sorted = storage.sorted;
  std::size_t beginnings = 0;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const std::size_t length = lengths[sorted[i].slot];
    std::size_t shared = kFilteredBeginning - 1;
    if (i > 0)
      shared = std::max(shared, std::min({sorted[i].beginning().SharedWith(sorted[i - 1].beginning()), length,
                                          std::size_t{lengths[sorted[i - 1].slot]}}));
    beginnings += length > shared ? length - shared : 0;
  }
  // Six bits each: the filter wrongly admits about one beginning in ten.
  std::vector<std::uint64_t>& filter = storage.beginning_filter;
  filter.assign(std::max<std::size_t>(1, beginnings * 6 / 64), 0);
  // Every beginning of every key, in line order, which reads the file's
  // bytes in order.
  const std::size_t words = filter.size();
  for (std::uint32_t slot = 0; slot < KeyCount(); ++slot) {
    const std::string_view key = Key(slot);
    std::uint64_t hash = hash_key_.seed;
    for (std::size_t i = 0; i < key.size(); ++i) {
      hash = HashStep(hash_key_, hash, Folded(key[i]));
      if (i + 1 >= kFilteredBeginning) filter[((hash >> 32) * words) >> 32] |= FilterBits(hash);
    }
  }
}

void WordIndex::Write(ImageWriter& image) const {
  image.AddNumber(longest_probe_);
  image.Add(filter_);
  image.Add(table_);
  image.Add(sorted_);
  image.Add(beginning_filter_);
  image.Add(directory_);
  image.Add(block_min_);
  image.Add(group_min_);
}

bool WordIndex::Read(ImageReader& image, std::shared_ptr<const void> owner, const Keys& keys, const HashKey& hash_key) {
  WordIndex read;
  read.keys_ = keys;
  read.hash_key_ = hash_key;
  std::uint64_t longest_probe = 0;
  if (!image.ReadNumber(longest_probe) || !image.Read(read.filter_) || !image.Read(read.table_) ||
      !image.Read(read.sorted_) || !image.Read(read.beginning_filter_) || !image.Read(read.directory_) ||
      !image.Read(read.block_min_) || !image.Read(read.group_min_))
    return false;
  // The sizes the lookups rely on; the contents are checked where they are read.
  const auto power_of_two = [](std::size_t n) { return std::has_single_bit(n); };
  const std::size_t count = read.KeyCount();
  const std::size_t strides = (read.sorted_.size() + kDirectoryStride - 1) / kDirectoryStride;
  if (count >= std::numeric_limits<std::uint32_t>::max() || read.table_.size() > 0xFFFF'FFFFu ||
      (!read.table_.empty() && !power_of_two(read.filter_.size())) || read.sorted_.size() > count ||
      read.beginning_filter_.size() > 0xFFFF'FFFFu || read.directory_.size() != strides ||
      read.block_min_.size() != Blocks(read.sorted_.size()) || read.group_min_.size() != Blocks(read.block_min_.size()))
    return false;
  read.longest_probe_ = static_cast<std::size_t>(std::min<std::uint64_t>(longest_probe, read.table_.size()));
  read.owner_ = std::move(owner);
  *this = std::move(read);
  return true;
}

WordIndex::Match WordIndex::FirstExact(std::string_view folded_key, std::uint64_t hash) const {
  if (table_.empty() || !MayHold(hash)) return {};
  const std::uint16_t tag = Tag(hash);
  // A sound table always has an empty entry; a damaged one may not.
  std::uint64_t i = Position(hash);
  for (std::size_t probe = 0; probe < table_.size(); ++probe, i = Next(i)) {
    const Entry& entry = table_[i];
    if (entry.slot_plus_one == 0) return {};
    if (Holds(entry, tag, folded_key)) return {static_cast<int>(entry.slot_plus_one - 1), ValueOf(entry)};
  }
  return {};
}

int WordIndex::Compare(std::size_t i, std::string_view word, const Beginning& word_beginning) const {
  const Beginning beginning = sorted_[i].beginning();
  if (beginning != word_beginning) return beginning < word_beginning ? -1 : 1;
  return CompareFolded(Key(sorted_[i].slot), word);
}

std::pair<std::size_t, std::size_t> WordIndex::Stride(std::uint64_t first_eight) const {
  // Strides that start below the word's first eight bytes hold only smaller
  // keys up to their start; a stride that starts above them, only greater ones.
  const auto [below, above] = std::equal_range(directory_.begin(), directory_.end(), first_eight);
  const std::size_t first_stride = below - directory_.begin(), end_stride = above - directory_.begin();
  return {first_stride > 0 ? (first_stride - 1) * kDirectoryStride : 0,
          std::min(sorted_.size(), end_stride * kDirectoryStride)};
}

WordIndex::Neighbourhood WordIndex::Locate(std::string_view folded_word) const {
  // The key sharing the longest beginning with the word sorts next to it.
  const Beginning word_beginning = Beginning::Of(folded_word);
  auto [lo, hi] = Stride(word_beginning.first_eight);
  PrefetchStride(lo, hi);
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (Compare(mid, folded_word, word_beginning) < 0)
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
    return SharedFolded(Key(sorted_[i].slot), folded_word);
  };
  std::size_t shared = 0;
  if (lo < sorted_.size()) shared = shared_with(lo);
  if (lo > 0) shared = std::max(shared, shared_with(lo - 1));
  return {lo, shared};
}

int WordIndex::FirstWithBeginning(std::string_view folded_word, const Neighbourhood& near) const {
  if (near.shared == 0) return kNone;
  // The keys that start with the beginning lie around the word's place;
  // gallop outwards from it, then search the last stride.
  const std::string_view beginning = folded_word.substr(0, near.shared);
  // A beginning of twelve bytes or fewer is answered by the sorted entries alone.
  const Beginning word_beginning = Beginning::Of(folded_word);
  const bool inline_answer = near.shared <= 12 && ZeroFreeBeginning(folded_word);
  const auto starts_with_it = [&](std::size_t i) {
    if (inline_answer) return sorted_[i].beginning().SharedWith(word_beginning) >= near.shared;
    return SharedFolded(Key(sorted_[i].slot), beginning) == beginning.size();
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

int WordIndex::MinSlotInRange(std::size_t first, std::size_t last) const {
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
  return best == std::numeric_limits<std::uint32_t>::max() ? kNone : static_cast<int>(best);
}

std::size_t WordIndex::MemoryBytes() const {
  return filter_.size_bytes() + table_.size_bytes() + sorted_.size_bytes() + beginning_filter_.size_bytes() +
         directory_.size_bytes() + block_min_.size_bytes() + group_min_.size_bytes();
}

}  // namespace parlavo
