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

Status Dictionary::ReadLinesFromBytes(std::string bytes, const std::string& name, Store& store) {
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
int Dictionary::Unzip(Store& store) {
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
    BuildIndex(english_index_, english_, spanish_, KeyByteOfCp1252);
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
  BuildIndex(spanish_index_, spanish_, english_, FoldedKeyByteOfCp1252);
  BuildAccentedIndex();
  spanish_built_ = true;
}

// Each slot's key folded by key_byte, then its value as written.
void Dictionary::BuildIndex(WordIndex& index, std::span<const Span> keys, std::span<const Span> values,
                            unsigned char (*key_byte)(unsigned char)) const {
  std::size_t total = 0;
  for (const Span& s : keys) total += s.length;
  for (const Span& s : values) total += s.length;
  std::string words;
  words.reserve(total);
  std::vector<std::uint32_t> bounds;
  bounds.reserve(2 * keys.size() + 1);
  bounds.push_back(0);
  for (std::size_t slot = 0; slot < keys.size(); ++slot) {
    for (char c : View(raw_, keys, static_cast<int>(slot)))
      words.push_back(static_cast<char>(key_byte(static_cast<unsigned char>(c))));
    bounds.push_back(static_cast<std::uint32_t>(words.size()));
    words += View(raw_, values, static_cast<int>(slot));
    bounds.push_back(static_cast<std::uint32_t>(words.size()));
  }
  index.Build(std::move(words), std::move(bounds), hash_key_);
}

// Only words that hold an accent can equal an accented word of a text, so
// only they are indexed; the rest of the column costs nothing here.
void Dictionary::BuildAccentedIndex() const {
  std::string words;
  std::vector<std::uint32_t> bounds{0};
  for (std::size_t slot = 0; slot < spanish_.size(); ++slot) {
    const std::string_view word = View(raw_, spanish_, static_cast<int>(slot));
    const bool accented = std::any_of(word.begin(), word.end(), [](char c) {
      return ChangesWhenFolded(cp1252::ToUnicode(static_cast<unsigned char>(c)));
    });
    if (!accented) continue;
    for (char c : word) words.push_back(static_cast<char>(KeyByteOfCp1252(static_cast<unsigned char>(c))));
    bounds.push_back(static_cast<std::uint32_t>(words.size()));
    words += View(raw_, english_, static_cast<int>(slot));
    bounds.push_back(static_cast<std::uint32_t>(words.size()));
  }
  accented_spanish_index_.Build(std::move(words), std::move(bounds), hash_key_, false);
}

std::optional<std::string_view> Dictionary::FirstAccentedSpanishValue(std::string_view case_folded_key,
                                                                      std::uint64_t hash) const {
  BuildSpanishIndexes();
  const WordIndex::Match match = accented_spanish_index_.FirstExact(case_folded_key, hash);
  if (match.slot == WordIndex::kNone) return std::nullopt;
  return match.value;
}

std::size_t Dictionary::MemoryBytes() const {
  return raw_.size() + lines_.size_bytes() + english_.size_bytes() + spanish_.size_bytes() +
         english_index_.MemoryBytes() + spanish_index_.MemoryBytes() + accented_spanish_index_.MemoryBytes();
}

}  // namespace parlavo
