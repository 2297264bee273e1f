#include "dictionary/key_table.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace parlavo {
namespace {

struct TableStorage {
  std::vector<std::uint64_t> filter;
  std::vector<KeyTable::Entry> table;
};

}  // namespace

void KeyTable::Build(const KeyColumn& column, const HashKey& hash_key, KeyFilter only) {
  auto storage = std::make_shared<TableStorage>();
  std::vector<std::uint32_t> chosen;  // with a filter: the slots it admits
  if (only != nullptr)
    for (std::uint32_t slot = 0; slot < column.Count(); ++slot)
      if (only(column.Key(slot))) chosen.push_back(slot);
  const std::size_t count = only != nullptr ? chosen.size() : column.Count();
  // Two-thirds full at most: with the filter in front, a search mostly
  // stays in one cache line, and the table takes half what doubling would.
  std::vector<Entry>& table = storage->table;
  table.assign(std::max<std::size_t>(16, count + count / 2 + 1), Entry{});
  table_ = table;  // for Position
  longest_probe_ = 0;
  std::size_t filter_words = 1;
  while (filter_words * 64 < count * 8) filter_words *= 2;  // 8 bits a key
  std::vector<std::uint64_t>& filter = storage->filter;
  filter.assign(filter_words, 0);
  const std::string_view bytes = column.Bytes();
  const auto add = [&](std::uint32_t slot) {
    const WordColumns::Pair pair = column.columns.Split(static_cast<int>(slot));
    const std::string_view key = pair.Word(column.side), value = pair.Word(WordColumns::Other(column.side));
    std::uint64_t hash = hash_key.seed;
    for (char c : key) hash = hash_key.Step(hash, column.Folded(c));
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
        // Where the value does not lie where the entry says, ask the column.
        if (ValueOf(column, entry).data() != value.data()) entry.value_length = kLong;
        return;
      }
      if (entry.hash_tag == tag && column.CompareKeys(column.Key(entry.slot_plus_one - 1), key) == 0)
        return;  // an earlier slot wins
    }
  };
  if (only != nullptr) {
    for (std::uint32_t slot : chosen) add(slot);
  } else {
    for (std::uint32_t slot = 0; slot < column.Count(); ++slot) add(slot);
  }
  filter_ = filter;
  storage_ = std::move(storage);
}

void KeyTable::Write(ImageWriter& image) const {
  image.AddNumber(longest_probe_);
  image.Add(filter_);
  image.Add(table_);
}

bool KeyTable::Read(ImageReader& image) {
  KeyTable read;
  std::uint64_t longest_probe = 0;
  if (!image.ReadNumber(longest_probe) || !image.Read(read.filter_) || !image.Read(read.table_)) return false;
  // The sizes the lookups rely on; the contents are checked where they are read.
  if (read.table_.size() > 0xFFFF'FFFFu || (!read.table_.empty() && !std::has_single_bit(read.filter_.size())) ||
      longest_probe > std::min<std::uint64_t>(read.table_.size(), MostProbes(read.table_.size())))
    return false;
  read.longest_probe_ = static_cast<std::size_t>(longest_probe);
  *this = std::move(read);
  return true;
}

}  // namespace parlavo
