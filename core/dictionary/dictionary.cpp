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
  IndexEncoding encoding = IndexEncoding::Cp1252;
};

Status Dictionary::LoadBytes(std::string bytes, const std::string& name) {
  auto store = std::make_shared<Store>();
  if (Status read = ReadLinesFromBytes(std::move(bytes), name, *store); !read.ok()) return read;
  pair_count_ = CountPairs(*store);
  encoding_ = store->encoding;
  raw_ = store->raw;
  lines_ = store->lines;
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

// The pairs are the lines before the first empty line or the first line
// without a colon.
int Dictionary::CountPairs(const Store& store) {
  int pairs = 0;
  for (const Span& at : store.lines) {
    const std::string_view line = std::string_view(store.raw).substr(at.offset, at.length);
    if (line.empty() || line.find(':') == std::string_view::npos) break;
    ++pairs;
  }
  return pairs;
}

std::string_view Dictionary::Column(int i, bool spanish) const {
  if (i < 0 || i >= pair_count_) return {};
  const std::string_view line = Line(i);
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return {};  // only in a damaged image
  return spanish ? line.substr(colon + 1, kSpanishWordLimit) : line.substr(0, colon);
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
    BuildIndex(english_index_, false, KeyByteOfCp1252);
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
  BuildIndex(spanish_index_, true, FoldedKeyByteOfCp1252);
  BuildAccentedIndex();
  spanish_built_ = true;
}

// Each slot's key folded by key_byte, then its value as written.
void Dictionary::BuildIndex(WordIndex& index, bool spanish_keys, unsigned char (*key_byte)(unsigned char)) const {
  std::string words;
  words.reserve(raw_.size());
  std::vector<std::uint32_t> bounds;
  bounds.reserve(2 * lines_.size() + 1);
  bounds.push_back(0);
  for (int slot = 0; slot < LineCount(); ++slot) {
    for (char c : Column(slot, spanish_keys))
      words.push_back(static_cast<char>(key_byte(static_cast<unsigned char>(c))));
    bounds.push_back(static_cast<std::uint32_t>(words.size()));
    words += Column(slot, !spanish_keys);
    bounds.push_back(static_cast<std::uint32_t>(words.size()));
  }
  index.Build(std::move(words), std::move(bounds), hash_key_);
}

// Only words that hold an accent can equal an accented word of a text, so
// only they are indexed; the rest of the column costs nothing here.
void Dictionary::BuildAccentedIndex() const {
  std::string words;
  std::vector<std::uint32_t> bounds{0};
  for (int slot = 0; slot < LineCount(); ++slot) {
    const std::string_view word = SpanishWord(slot);
    const bool accented = std::any_of(word.begin(), word.end(), [](char c) {
      return ChangesWhenFolded(cp1252::ToUnicode(static_cast<unsigned char>(c)));
    });
    if (!accented) continue;
    for (char c : word) words.push_back(static_cast<char>(KeyByteOfCp1252(static_cast<unsigned char>(c))));
    bounds.push_back(static_cast<std::uint32_t>(words.size()));
    words += EnglishWord(slot);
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
  return raw_.size() + lines_.size_bytes() + english_index_.MemoryBytes() + spanish_index_.MemoryBytes() +
         accented_spanish_index_.MemoryBytes();
}

}  // namespace parlavo
