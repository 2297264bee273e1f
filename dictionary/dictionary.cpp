/*
 * Loads a word list of "english:spanish" lines and builds an index for each language. The steps of
 * LoadBytes depend on their order: lines are found, split at the colon, the Spanish side is
 * stripped of accents, and the keys are made from the result. Line i is entry i of both columns
 * throughout. English spans are offsets into raw_ and Spanish ones into spanish_text_, so a span
 * must be read with its own buffer.
 */
#include "dictionary/dictionary.h"

#include <limits>

#include "dictionary/file_bytes.h"
#include "dictionary/word_key.h"
#include "text/accent_fold.h"
#include "text/cp1252.h"

namespace parlavo {

Status Dictionary::LoadIndex(const std::filesystem::path& file) {
  std::string bytes;
  if (Status read = ReadFileBytes(file, bytes); !read.ok()) return read;
  return LoadBytes(std::move(bytes), file.string());
}

Status Dictionary::LoadBytes(std::string bytes, const std::string& name) {
  if (Status read = ReadLinesFromBytes(std::move(bytes), name); !read.ok()) return read;
  Unzip();
  StripAccents();
  BuildIndexes();
  return Status::Ok();
}

Status Dictionary::ReadLines(const std::filesystem::path& file) {
  std::string bytes;
  if (Status read = ReadFileBytes(file, bytes); !read.ok()) return read;
  return ReadLinesFromBytes(std::move(bytes), file.string());
}

// A line ends at CR LF or at a lone CR; a lone LF stays inside the line. A
// line end after the last line adds no empty line.
Status Dictionary::ReadLinesFromBytes(std::string bytes, const std::string& name) {
  // Spans hold 32-bit offsets, so the size has to fit; the limit also keeps `i + 1` below from
  // wrapping round.
  if (bytes.size() >= std::numeric_limits<std::uint32_t>::max())
    return Status::Error("The dictionary \"" + name + "\" is too large to read (4 GB at most).");

  std::vector<Span> lines;
  std::uint32_t start = 0;
  const auto size = static_cast<std::uint32_t>(bytes.size());
  for (std::uint32_t i = 0; i < size; ++i) {
    if (bytes[i] != '\r') continue;
    // Tested before adding, so a list of exactly kCapacity lines is accepted.
    if (lines.size() == kCapacity)
      return Status::Error("The dictionary \"" + name + "\" has more than 500,000 lines, the most Parlavo can hold.");
    // The span leaves out the line end: "a:b", CR LF, "c:d" gives {0, 3} and {5, 3}.
    lines.push_back({start, i - start});
    if (i + 1 < size && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < size) {
    if (lines.size() == kCapacity)
      return Status::Error("The dictionary \"" + name + "\" has more than 500,000 lines, the most Parlavo can hold.");
    lines.push_back({start, size - start});
  }

  // Members change only from here on, after the last check, so a refused list leaves the one
  // loaded before in place.
  raw_ = std::move(bytes);
  lines_ = std::move(lines);
  english_.assign(lines_.size(), Span{});
  spanish_.assign(lines_.size(), Span{});
  spanish_text_.clear();
  return Status::Ok();
}

void Dictionary::Unzip() {
  // A blank span for each line keeps entry numbers equal to line numbers even when the loop below
  // stops early.
  english_.assign(lines_.size(), Span{});
  spanish_.assign(lines_.size(), Span{});
  spanish_text_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view line = std::string_view(raw_).substr(lines_[i].offset, lines_[i].length);
    const std::size_t colon = line.find(':');
    if (line.empty() || colon == std::string_view::npos) break;  // this line and all after it stay blank
    english_[i] = {lines_[i].offset, static_cast<std::uint32_t>(colon)};
    // Only the first colon divides the line; later ones belong to the Spanish side, of which at
    // most kSpanishWordLimit bytes are kept.
    const std::string_view spanish = line.substr(colon + 1, kSpanishWordLimit);
    // The offset is taken before the append, when the buffer's size is still the place where this
    // word will begin.
    spanish_[i] = {static_cast<std::uint32_t>(spanish_text_.size()), static_cast<std::uint32_t>(spanish.size())};
    spanish_text_.append(spanish);
  }
}

void Dictionary::StripAccents() {
  // Each byte is replaced by exactly one byte, so the spans into this buffer stay right. raw_ is
  // not touched and keeps its accents.
  for (char& c : spanish_text_) {
    const char32_t folded = FoldAccent(cp1252::ToUnicode(static_cast<unsigned char>(c)));
    // FromUnicode always has a value here: an unfolded character came from a byte and goes back to
    // it.
    c = static_cast<char>(*cp1252::FromUnicode(folded));  // the table folds to plain ASCII letters
  }
}

void Dictionary::BuildIndexes() {
  BuildIndex(english_index_, raw_, english_);
  BuildIndex(spanish_index_, spanish_text_, spanish_);
}

// Lays the keys end to end, one key byte for each text byte, with entry k between offsets k and k
// + 1. Lengths 3, 0 and 4 give offsets 0, 3, 3, 7, so a blank entry keeps its number as an empty
// key.
void Dictionary::BuildIndex(WordIndex& index, const std::string& buffer, const std::vector<Span>& column) {
  std::size_t total = 0;
  for (const Span& s : column) total += s.length;
  std::string keys;
  keys.reserve(total);
  std::vector<std::uint32_t> offsets;
  offsets.reserve(column.size() + 1);
  offsets.push_back(0);
  for (const Span& s : column) {
    for (std::uint32_t i = 0; i < s.length; ++i)
      keys.push_back(static_cast<char>(KeyByteOfCp1252(static_cast<unsigned char>(buffer[s.offset + i]))));
    offsets.push_back(static_cast<std::uint32_t>(keys.size()));
  }
  index.Build(std::move(keys), std::move(offsets));
}

std::size_t Dictionary::MemoryBytes() const {
  // Counts capacity rather than size, since memory reserved but not filled is held too; the object
  // itself is not counted.
  return raw_.capacity() + spanish_text_.capacity() +
         (lines_.capacity() + english_.capacity() + spanish_.capacity()) * sizeof(Span) +
         english_index_.MemoryBytes() + spanish_index_.MemoryBytes();
}

}  // namespace parlavo
