// The dictionary's image: what loading and indexing `index` make, kept so
// that the next start reads it in place instead of building it again.
#include <array>
#include <sstream>

#include "base/checksum.h"
#include "base/image.h"
#include "dictionary/dictionary.h"
#include "dictionary/direction_index.h"
#include "dictionary/word_key.h"
#include "text/cp1252.h"

namespace parlavo {
namespace {

constexpr std::uint64_t kMagic = 0x31474d494f564c50;  // "PLVOIMG1"
// Raised whenever what an image holds, or how the indexes are built, changes.
constexpr std::uint64_t kLayoutVersion = 9;
// Read back as written only on a machine of the same byte order.
constexpr std::uint64_t kByteOrder = 0x0102030405060708;

// The records an image holds as they lie in memory: the header records
// their sizes, and a build that changes one changes the layout version too.
static_assert(sizeof(LineSpan) == 8);
static_assert(sizeof(KeyTable::Entry) == 12);
static_assert(sizeof(SortedKeys::Entry) == 16);
constexpr std::uint64_t kRecordSizes =
    sizeof(LineSpan) | sizeof(KeyTable::Entry) << 16 | std::uint64_t{sizeof(SortedKeys::Entry)} << 32;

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

// What every image of this build starts with, compared as it is.
void AddFixedHeader(ImageWriter& image) {
  image.AddNumber(kMagic);
  image.AddNumber(kLayoutVersion);
  image.AddNumber(kByteOrder);
  image.AddNumber(kRecordSizes);
  image.AddNumber(KeyRulesFingerprint());
  image.AddNumber(Dictionary::kSpanishWordLimit);
}

void AddSource(ImageWriter& image, const Dictionary::ImageSource& source) {
  image.AddNumber(source.size);
  image.AddNumber(static_cast<std::uint64_t>(source.modified));
  image.AddNumber(source.checksum);
  image.AddNumber(source.identified ? 1 : 0);
  image.AddNumber(source.identified ? source.device : 0);
  image.AddNumber(source.identified ? source.inode : 0);
  image.AddNumber(source.identified ? static_cast<std::uint64_t>(source.changed) : 0);
}

bool FixedHeaderMatches(ImageReader& image) {
  std::ostringstream expected;
  ImageWriter header_writer(expected);
  AddFixedHeader(header_writer);
  const std::string header = expected.str();
  for (std::size_t at = 0; at < header.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t want = 0, found = 0;
    std::memcpy(&want, header.data() + at, sizeof want);
    if (!image.ReadNumber(found) || found != want) return false;
  }
  return true;
}

// Whether the image was made from `file`: the same bytes, or the same
// settled identity when the file's bytes were not read.
bool SourceMatches(ImageReader& image, const Dictionary::ImageSource& file) {
  std::uint64_t size = 0, modified = 0, checksum = 0, identified = 0, device = 0, inode = 0, changed = 0;
  if (!image.ReadNumber(size) || !image.ReadNumber(modified) || !image.ReadNumber(checksum) ||
      !image.ReadNumber(identified) || !image.ReadNumber(device) || !image.ReadNumber(inode) ||
      !image.ReadNumber(changed))
    return false;
  if (size != file.size || modified != static_cast<std::uint64_t>(file.modified)) return false;
  if (file.checksummed) return checksum == file.checksum;
  return identified == 1 && file.identified && device == file.device && inode == file.inode &&
         changed == static_cast<std::uint64_t>(file.changed);
}

}  // namespace

void Dictionary::WriteImage(std::ostream& out, const ImageSource& source) const {
  const Dictionary complete = WithBothIndexes();
  ImageWriter image(out);
  AddFixedHeader(image);
  AddSource(image, source);
  image.AddChecksumPlace();
  image.AddNumber(static_cast<std::uint64_t>(encoding_));
  image.AddNumber(lost_letters_.lines);
  image.AddNumber(lost_letters_.first_line);
  image.AddNumber(static_cast<std::uint64_t>(columns_.PairCount()));
  image.AddNumber(hash_key_.seed);
  image.AddNumber(hash_key_.multiplier);
  image.AddNumber(hash_key_.increment);  // the indexes were built with it
  image.Add(std::span<const char>(columns_.bytes()));
  image.Add(columns_.lines());
  complete.Index(Direction::EnglishToSpanish).Write(image);
  complete.Index(Direction::SpanishToEnglish).Write(image);
  image.Seal();
}

bool Dictionary::ReadImage(std::string_view bytes, std::shared_ptr<const void> owner, const ImageSource& source) {
  ImageReader image(bytes);
  // A damaged bit in a hash key or an offset reads as well as a sound one,
  // and gives wrong words: the whole image is summed before it is used.
  if (!FixedHeaderMatches(image) || !SourceMatches(image, source) || !image.ReadChecksumOfTheRest()) return false;
  Dictionary read;
  std::uint64_t encoding = 0, lost_lines = 0, first_lost_line = 0, pairs = 0;
  std::string_view bytes_read;
  std::span<const LineSpan> lines;
  if (!image.ReadNumber(encoding) || !image.ReadNumber(lost_lines) || !image.ReadNumber(first_lost_line) ||
      !image.ReadNumber(pairs) || !image.ReadNumber(read.hash_key_.seed) ||
      !image.ReadNumber(read.hash_key_.multiplier) || !image.ReadNumber(read.hash_key_.increment) ||
      !image.Read(bytes_read) || !image.Read(lines))
    return false;
  if (encoding > static_cast<std::uint64_t>(IndexEncoding::Utf8) || pairs > lines.size() || lines.size() > kCapacity ||
      lost_lines > lines.size() || first_lost_line > lines.size())
    return false;
  read.columns_ = WordColumns(bytes_read, lines, static_cast<int>(pairs));
  read.encoding_ = static_cast<IndexEncoding>(encoding);
  read.lost_letters_ = {static_cast<std::size_t>(lost_lines), static_cast<std::size_t>(first_lost_line)};
  read.store_owner_ = owner;
  read.english_to_spanish_ =
      DirectionIndex::Read(image, read.columns_, owner, Direction::EnglishToSpanish, read.hash_key_);
  if (!read.english_to_spanish_) return false;
  read.spanish_to_english_ =
      DirectionIndex::Read(image, read.columns_, owner, Direction::SpanishToEnglish, read.hash_key_);
  if (!read.spanish_to_english_ || !image.AtEnd()) return false;
  *this = std::move(read);
  return true;
}

}  // namespace parlavo
