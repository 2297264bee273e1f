/*
 * Turns the bytes of a dictionary file into one shared, unchanging store with a hash index for
 * each direction. The bytes are brought to Windows-1252, cut into lines kept as offsets, counted
 * for leading pairs, and wrapped in columns that view them. The indexes come last, since they need
 * the columns, the owner that keeps the bytes alive and the hash key. A load fills a separate
 * Dictionary and moves it into place only when complete.
 */
#include "dictionary/dictionary.h"

#include <limits>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "base/file_bytes.h"
#include "base/grouped_number.h"
#include "dictionary/direction_index.h"
#include "dictionary/index_file.h"

namespace parlavo {

Status Dictionary::LoadIndex(const std::filesystem::path& file, const IndexOptions& options) {
  std::string bytes;
  if (Status read = ReadFileBytes(file, bytes, kFileSizeLimit); !read.ok()) return read;
  return LoadBytes(std::move(bytes), file.string(), options);
}

// `lines` holds offsets into `raw`, so `raw` must not change once they are taken.
struct Dictionary::Store {
  std::string raw;
  std::vector<LineSpan> lines;
  IndexEncoding encoding = IndexEncoding::Cp1252;
  LostLetters lost_letters;
};

Status Dictionary::LoadBytes(std::string bytes, const std::string& name, const IndexOptions& options) {
  auto store = std::make_shared<Store>();
  if (Status read = ReadLinesFromBytes(std::move(bytes), name, *store); !read.ok()) return read;
  Dictionary loaded;
  // The columns view the Store's own bytes and lines; moving the shared pointer below leaves the
  // Store where it is, so the views hold.
  loaded.columns_ = WordColumns(store->raw, store->lines, CountPairs(*store));
  loaded.encoding_ = store->encoding;
  loaded.lost_letters_ = store->lost_letters;
  loaded.store_owner_ = std::move(store);
  loaded.hash_key_ = options.hash_key ? *options.hash_key : HashKey::Random();
  loaded.BuildIndexes(options.english_to_spanish, options.spanish_to_english);
  *this = std::move(loaded);
  return Status::Ok();
}

Status Dictionary::ReadLinesFromBytes(std::string bytes, const std::string& name, Store& store) {
  store.raw = std::move(bytes);
  std::string& raw = store.raw;
  store.encoding = DetectIndexEncoding(raw);
  // Converted before the lines are cut, because the conversion can shift every offset.
  if (store.encoding == IndexEncoding::Utf8) raw = Utf8IndexToCp1252(raw, store.lost_letters);
  // Offsets and lengths are stored in 32 bits, so a larger text would wrap in the casts below.
  if (raw.size() >= std::numeric_limits<std::uint32_t>::max())
    return Status::Error("The dictionary \"" + name + "\" is too large to read (4 GB at most).");
  const std::vector<std::string_view> found = IndexFileLines(raw);
  if (found.size() > kCapacity)
    return Status::Error("The dictionary \"" + name + "\" has more than " + GroupedNumber(kCapacity) +
                         " lines, the most Parlavo can hold.");
  store.lines.reserve(found.size());
  for (std::string_view line : found)
    store.lines.push_back(
        {static_cast<std::uint32_t>(line.data() - raw.data()), static_cast<std::uint32_t>(line.size())});
  return Status::Ok();
}

// The pairs are the lines before the first empty line or the first line
// without a colon.
int Dictionary::CountPairs(const Store& store) {
  // "cat:gato", "", "dog:perro" count as 1 pair: the third line stays a line but is no pair.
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
void Dictionary::BuildIndexes(bool english_to_spanish, bool spanish_to_english) {
  const auto build = [this](Direction direction) {
    return DirectionIndex::Build(columns_, store_owner_, direction, hash_key_);
  };
  if (english_to_spanish && spanish_to_english) {
    try {
      std::thread english([&] { english_to_spanish_ = build(Direction::EnglishToSpanish); });
      spanish_to_english_ = build(Direction::SpanishToEnglish);
      english.join();
      return;
    } catch (const std::system_error&) {  // no thread to be had: one after the other
    }
  }
  // Reached for a single direction, or when no thread could start; the null checks skip an index
  // that is already there.
  if (english_to_spanish && !english_to_spanish_) english_to_spanish_ = build(Direction::EnglishToSpanish);
  if (spanish_to_english && !spanish_to_english_) spanish_to_english_ = build(Direction::SpanishToEnglish);
}

Dictionary Dictionary::WithBothIndexes() const {
  Dictionary complete = *this;
  // Asks only for the missing directions, built with the copied hash key, so both indexes agree
  // with the one key an image records.
  complete.BuildIndexes(!english_to_spanish_, !spanish_to_english_);
  return complete;
}

const DirectionIndex& Dictionary::Index(Direction direction) const {
  const std::shared_ptr<const DirectionIndex>& index = IndexPointer(direction);
  if (!index) throw std::logic_error("the dictionary was loaded without this direction's index");
  return *index;
}

std::size_t Dictionary::MemoryBytes() const {
  // The text and line table count once, as both indexes view them.
  std::size_t bytes = columns_.bytes().size() + columns_.lines().size_bytes();
  for (const auto* index : {english_to_spanish_.get(), spanish_to_english_.get()})
    if (index) bytes += index->MemoryBytes();
  return bytes;
}

}  // namespace parlavo
