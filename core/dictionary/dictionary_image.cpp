// The dictionary's image: what loading and indexing `index` make, kept so
// that the next start reads it in place instead of building it again.
#include <array>
#include <sstream>

#include "base/checksum.h"
#include "base/image.h"
#include "dictionary/dictionary.h"
#include "dictionary/word_key.h"
#include "text/cp1252.h"

namespace parlavo {
namespace {

constexpr std::uint64_t kMagic = 0x31474d494f564c50;  // "PLVOIMG1"
// Raised whenever what an image holds, or how the indexes are built, changes.
constexpr std::uint64_t kLayoutVersion = 5;

// The key rules as they are compiled in: an image built by other rules is
// never read, whatever its version says.
std::uint64_t KeyRulesFingerprint() {
  static const std::uint64_t fingerprint = [] {
    std::array<unsigned char, 3 * 256> rules{};
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      rules[3 * b] = KeyByteOfCp1252(byte);
      rules[3 * b + 1] = FoldedKeyByteOfCp1252(byte);
      rules[3 * b + 2] = ChangesWhenFolded(cp1252::ToUnicode(byte)) ? 1 : 0;
    }
    return Checksum(std::string_view(reinterpret_cast<const char*>(rules.data()), rules.size()));
  }();
  return fingerprint;
}

void AddHeader(ImageWriter& image, const Dictionary::ImageSource& source) {
  image.AddNumber(kMagic);
  image.AddNumber(kLayoutVersion);
  image.AddNumber(KeyRulesFingerprint());
  image.AddNumber(Dictionary::kSpanishWordLimit);
  image.AddNumber(source.size);
  image.AddNumber(static_cast<std::uint64_t>(source.modified));
  image.AddNumber(source.checksum);
}

bool HeaderMatches(ImageReader& image, const Dictionary::ImageSource& source) {
  std::ostringstream expected;
  ImageWriter header_writer(expected);
  AddHeader(header_writer, source);
  const std::string header = expected.str();
  for (std::size_t at = 0; at < header.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t want = 0, found = 0;
    std::memcpy(&want, header.data() + at, sizeof want);
    if (!image.ReadNumber(found) || found != want) return false;
  }
  return true;
}

}  // namespace

void Dictionary::WriteImage(std::ostream& out, const ImageSource& source) const {
  BuildIndexes();
  ImageWriter image(out);
  AddHeader(image, source);
  image.AddNumber(static_cast<std::uint64_t>(encoding_));
  image.AddNumber(static_cast<std::uint64_t>(columns_.PairCount()));
  image.AddNumber(hash_key_.seed);
  image.AddNumber(hash_key_.multiplier);
  image.AddNumber(hash_key_.increment);  // the indexes were built with it
  image.Add(std::span<const char>(columns_.bytes()));
  image.Add(columns_.lines());
  english_index_.Write(image);
  spanish_index_.Write(image);
  accented_spanish_index_.Write(image);
}

bool Dictionary::ReadImage(std::string_view bytes, std::shared_ptr<const void> owner, const ImageSource& source) {
  ImageReader image(bytes);
  if (!HeaderMatches(image, source)) return false;
  Dictionary read;
  std::uint64_t encoding = 0, pairs = 0;
  std::string_view bytes_read;
  std::span<const LineSpan> lines;
  if (!image.ReadNumber(encoding) || !image.ReadNumber(pairs) || !image.ReadNumber(read.hash_key_.seed) ||
      !image.ReadNumber(read.hash_key_.multiplier) || !image.ReadNumber(read.hash_key_.increment) ||
      !image.Read(bytes_read) || !image.Read(lines))
    return false;
  if (encoding > static_cast<std::uint64_t>(IndexEncoding::Utf8) || pairs > lines.size() || lines.size() > kCapacity)
    return false;
  read.columns_ = WordColumns(bytes_read, lines, static_cast<int>(pairs));
  read.store_owner_ = owner;
  if (!read.english_index_.Read(image, owner, read.EnglishKeys(), read.hash_key_) ||
      !read.spanish_index_.Read(image, owner, read.SpanishKeys(), read.hash_key_) ||
      !read.accented_spanish_index_.Read(image, owner, read.AccentedSpanishKeys(), read.hash_key_) || !image.AtEnd())
    return false;

  store_owner_ = owner;
  columns_ = read.columns_;
  encoding_ = static_cast<IndexEncoding>(encoding);
  hash_key_ = read.hash_key_;
  english_index_ = std::move(read.english_index_);
  spanish_index_ = std::move(read.spanish_index_);
  accented_spanish_index_ = std::move(read.accented_spanish_index_);
  english_built_ = spanish_built_ = true;
  return true;
}

}  // namespace parlavo
