#include "dictionary/dictionary.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <thread>

#include "base/file_bytes.h"
#include "dictionary/index_file.h"
#include "dictionary/word_key.h"
#include "text/cp1252.h"

namespace parlavo {

Status Dictionary::LoadIndex(const std::filesystem::path& file) {
  std::string bytes;
  if (Status read = ReadFileBytes(file, bytes, kFileSizeLimit); !read.ok()) return read;
  return LoadBytes(std::move(bytes), file.string());
}

struct Dictionary::Store {
  std::string raw;
  std::vector<Span> lines;
  std::vector<Span> english;
  std::vector<Span> spanish;
  IndexEncoding encoding = IndexEncoding::Cp1252;
};

Status Dictionary::LoadBytes(std::string bytes, const std::string& name) {
  auto store = std::make_shared<Store>();
  if (Status read = ReadLinesFromBytes(std::move(bytes), name, *store); !read.ok()) return read;
  pair_count_ = Unzip(*store);
  encoding_ = store->encoding;
  raw_ = store->raw;
  lines_ = store->lines;
  english_ = store->english;
  spanish_ = store->spanish;
  store_owner_ = std::move(store);
  english_built_ = spanish_built_ = false;
  return Status::Ok();
}

Status Dictionary::ReadLinesFromBytes(std::string bytes, const std::string& name, Store& store) const {
  store.raw = std::move(bytes);
  std::string& raw = store.raw;
  store.encoding = DetectIndexEncoding(raw);
  if (store.encoding == IndexEncoding::Utf8) raw = Utf8IndexToCp1252(raw);
  if (raw.size() >= std::numeric_limits<std::uint32_t>::max())
    return Status::Error("The dictionary \"" + name + "\" is too large to read (4 GB at most).");
  const std::vector<std::string_view> found = IndexFileLines(raw);
  if (found.size() > kCapacity)
    return Status::Error("The dictionary \"" + name + "\" has more than 500,000 lines, the most Parlavo can hold.");
  store.lines.reserve(found.size());
  for (std::string_view line : found)
    store.lines.push_back(
        {static_cast<std::uint32_t>(line.data() - raw.data()), static_cast<std::uint32_t>(line.size())});
  return Status::Ok();
}

// Returns the number of pairs.
int Dictionary::Unzip(Store& store) const {
  store.english.assign(store.lines.size(), Span{});
  store.spanish.assign(store.lines.size(), Span{});
  int pairs = 0;
  for (std::size_t i = 0; i < store.lines.size(); ++i) {
    const Span& at = store.lines[i];
    const std::string_view line = std::string_view(store.raw).substr(at.offset, at.length);
    const std::size_t colon = line.find(':');
    if (line.empty() || colon == std::string_view::npos) break;  // this line and all after it stay blank
    store.english[i] = {at.offset, static_cast<std::uint32_t>(colon)};
    const std::size_t spanish_length = std::min(line.size() - colon - 1, kSpanishWordLimit);
    store.spanish[i] = {at.offset + static_cast<std::uint32_t>(colon + 1), static_cast<std::uint32_t>(spanish_length)};
    ++pairs;
  }
  return pairs;
}

// The two directions share nothing they write, so they are built side by
// side: the window waits for the slower one, not for both.
void Dictionary::BuildIndexes() const {
  try {
    std::thread english([this] { EnglishIndex(); });
    SpanishIndex();
    english.join();
  } catch (const std::system_error&) {  // no thread to be had: one after the other
    EnglishIndex();
    SpanishIndex();
  }
}

const WordIndex& Dictionary::EnglishIndex() const {
  if (!english_built_) {
    BuildIndex(english_index_, english_, KeyByteOfCp1252);
    english_built_ = true;
  }
  return english_index_;
}

const WordIndex& Dictionary::SpanishIndex() const {
  BuildSpanishIndexes();
  return spanish_index_;
}

void Dictionary::BuildSpanishIndexes() const {
  if (spanish_built_) return;
  BuildIndex(spanish_index_, spanish_, FoldedKeyByteOfCp1252);
  BuildAccentedIndex();
  spanish_built_ = true;
}

void Dictionary::BuildIndex(WordIndex& index, std::span<const Span> column,
                            unsigned char (*key_byte)(unsigned char)) const {
  std::size_t total = 0;
  for (const Span& s : column) total += s.length;
  std::string keys;
  keys.reserve(total);
  std::vector<std::uint32_t> offsets;
  offsets.reserve(column.size() + 1);
  offsets.push_back(0);
  for (const Span& s : column) {
    for (std::uint32_t i = 0; i < s.length; ++i)
      keys.push_back(static_cast<char>(key_byte(static_cast<unsigned char>(raw_[s.offset + i]))));
    offsets.push_back(static_cast<std::uint32_t>(keys.size()));
  }
  index.Build(std::move(keys), std::move(offsets), hash_key_);
}

// Only words that hold an accent can equal an accented word of a text, so
// only they are indexed; the rest of the column costs nothing here.
void Dictionary::BuildAccentedIndex() const {
  std::string keys;
  std::vector<std::uint32_t> offsets{0};
  auto slots = std::make_shared<std::vector<std::uint32_t>>();
  for (std::size_t slot = 0; slot < spanish_.size(); ++slot) {
    const std::string_view word = std::string_view(raw_).substr(spanish_[slot].offset, spanish_[slot].length);
    const bool accented = std::any_of(word.begin(), word.end(), [](char c) {
      return ChangesWhenFolded(cp1252::ToUnicode(static_cast<unsigned char>(c)));
    });
    if (!accented) continue;
    for (char c : word) keys.push_back(static_cast<char>(KeyByteOfCp1252(static_cast<unsigned char>(c))));
    offsets.push_back(static_cast<std::uint32_t>(keys.size()));
    slots->push_back(static_cast<std::uint32_t>(slot));
  }
  accented_spanish_index_.Build(std::move(keys), std::move(offsets), hash_key_, false);
  accented_spanish_slots_ = *slots;
  accented_slots_owner_ = std::move(slots);
}

int Dictionary::FirstAccentedSpanish(std::string_view case_folded_key, std::uint64_t hash) const {
  BuildSpanishIndexes();
  const int entry = accented_spanish_index_.FirstExact(case_folded_key, hash);
  if (entry == WordIndex::kNone || static_cast<std::size_t>(entry) >= accented_spanish_slots_.size())
    return WordIndex::kNone;
  return static_cast<int>(accented_spanish_slots_[entry]);
}

std::size_t Dictionary::MemoryBytes() const {
  return raw_.size() + lines_.size_bytes() + english_.size_bytes() + spanish_.size_bytes() +
         english_index_.MemoryBytes() + spanish_index_.MemoryBytes() + accented_spanish_index_.MemoryBytes() +
         accented_spanish_slots_.size_bytes();
}

}  // namespace parlavo
