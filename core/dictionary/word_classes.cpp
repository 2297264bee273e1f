#include "dictionary/word_classes.h"

#include <algorithm>
#include <bit>

#include "base/file_bytes.h"
#include "dictionary/index_file.h"
#include "dictionary/word_key.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

std::size_t Side(Direction from) { return from == Direction::EnglishToSpanish ? 0 : 1; }

std::uint64_t HashOf(std::string_view key) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
  return hash * 0x9E3779B97F4A7C15u;
}

std::uint32_t CheckOf(std::uint64_t hash) {
  const auto check = static_cast<std::uint32_t>(hash);
  return check != 0 ? check : 1;
}

void Fold(std::u32string_view word, std::string& key) {
  key.resize(word.size());
  std::transform(word.begin(), word.end(), key.begin(), [](char32_t c) { return static_cast<char>(FoldedKeyByte(c)); });
}

}  // namespace

WordClasses WordClasses::FromBytes(std::string_view bytes) {
  WordClasses classes;
  const std::vector<std::string_view> lines = IndexFileLines(bytes);
  for (auto& slots : classes.slots_) slots.assign(std::bit_ceil(std::max<std::size_t>(2 * lines.size(), 2)), Slot{});
  std::string key;
  for (const std::string_view line : lines) {
    const std::size_t first = line.find(' '), second = line.rfind(' ');
    if (first == line.npos || first == second || second - first - 1 > UINT16_MAX) continue;
    const std::string_view language = line.substr(0, first), kind = line.substr(second + 1);
    const std::size_t side = language == "en" ? 0 : language == "es" ? 1 : 2;
    const Kind of = kind == "n" ? Kind::Noun : kind == "adj" ? Kind::Adjective : Kind::Other;
    if (side == 2 || of == Kind::Other) continue;
    Fold(utf8::Decode(line.substr(first + 1, second - first - 1)), key);
    classes.Insert(side, key, of);
  }
  return classes;
}

// The first line of a word wins.
void WordClasses::Insert(std::size_t side, std::string_view key, Kind kind) {
  std::vector<Slot>& slots = slots_[side];
  const std::uint64_t hash = HashOf(key);
  const std::size_t mask = slots.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash >> 40) & mask;
  for (; slots[at].check != 0; at = (at + 1) & mask)
    if (slots[at].check == CheckOf(hash) && std::string_view(keys_).substr(slots[at].key, slots[at].length) == key)
      return;
  slots[at] = {CheckOf(hash), static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint16_t>(key.size()), kind};
  keys_.append(key);
  ++count_;
}

Status WordClasses::ReadFile(const std::filesystem::path& file, std::shared_ptr<const WordClasses>& classes) {
  std::string bytes;
  if (Status read = ReadFileBytes(file, bytes, kFileSizeLimit); !read.ok()) return read;
  classes = std::make_shared<const WordClasses>(FromBytes(bytes));
  return Status::Ok();
}

WordClasses::Kind WordClasses::Of(Direction from, std::u32string_view word) const {
  thread_local std::string key;  // grown once, then reused
  Fold(word, key);
  return OfKey(from, key);
}

WordClasses::Kind WordClasses::OfKey(Direction from, std::string_view key) const {
  const std::vector<Slot>& slots = slots_[Side(from)];
  if (slots.empty()) return Kind::Other;
  const std::uint64_t hash = HashOf(key);
  const std::size_t mask = slots.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(hash >> 40) & mask; slots[at].check != 0; at = (at + 1) & mask)
    if (slots[at].check == CheckOf(hash) && std::string_view(keys_).substr(slots[at].key, slots[at].length) == key)
      return slots[at].kind;
  return Kind::Other;
}

}  // namespace parlavo
