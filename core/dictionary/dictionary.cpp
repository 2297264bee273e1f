#include "dictionary/dictionary.h"

#include <algorithm>
#include <array>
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
  std::vector<LineSpan> lines;
  IndexEncoding encoding = IndexEncoding::Cp1252;
};

Status Dictionary::LoadBytes(std::string bytes, const std::string& name) {
  auto store = std::make_shared<Store>();
  if (Status read = ReadLinesFromBytes(std::move(bytes), name, *store); !read.ok()) return read;
  columns_ = WordColumns(store->raw, store->lines, CountPairs(*store));
  encoding_ = store->encoding;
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
  for (const LineSpan& at : store.lines) {
    const std::string_view line = std::string_view(store.raw).substr(at.offset, at.length);
    if (line.empty() || line.find(':') == std::string_view::npos) break;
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

WordIndex::Keys Dictionary::EnglishKeys() const {
  return {columns_, WordColumns::Side::English, &Cp1252KeyFold(), store_owner_};
}

// Matching folds the Spanish words' accents, except in the index of the
// accented words, which finds a word as written first: él is not el.
WordIndex::Keys Dictionary::SpanishKeys() const {
  return {columns_, WordColumns::Side::Spanish, &Cp1252FoldedKeyFold(), store_owner_};
}

WordIndex::Keys Dictionary::AccentedSpanishKeys() const {
  return {columns_, WordColumns::Side::Spanish, &Cp1252KeyFold(), store_owner_};
}

const WordIndex& Dictionary::EnglishIndex() const {
  if (!english_built_) {
    english_index_.Build(EnglishKeys(), hash_key_);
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
  spanish_index_.Build(SpanishKeys(), hash_key_);
  // Only words that hold an accent can equal an accented word of a text, so
  // only they are asked for.
  static const std::array<bool, 256> kAccented = [] {
    std::array<bool, 256> accented{};
    for (int b = 0; b < 256; ++b) accented[b] = ChangesWhenFolded(cp1252::ToUnicode(static_cast<unsigned char>(b)));
    return accented;
  }();
  const auto accented = [](std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return kAccented[static_cast<unsigned char>(c)]; });
  };
  accented_spanish_index_.Build(AccentedSpanishKeys(), hash_key_, accented, false);
  spanish_built_ = true;
}

const WordIndex& Dictionary::AccentedSpanishIndex() const {
  BuildSpanishIndexes();
  return accented_spanish_index_;
}

std::size_t Dictionary::MemoryBytes() const {
  return columns_.bytes().size() + columns_.lines().size_bytes() + english_index_.MemoryBytes() +
         spanish_index_.MemoryBytes() + accented_spanish_index_.MemoryBytes();
}

}  // namespace parlavo
