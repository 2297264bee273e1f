// The built dictionary's image: read back only for the same source and
// rules, and safe to read however it was damaged or crafted.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/words/lookup.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

const char kIndex[] =
    "house:casa\r\nhouses:casas\r\nyear:año\r\nanus:ano\r\ndad:papá\r\nhe:él\r\nthe:el\r\n"
    "friend:amigo\r\nfriendly:amistoso\r\nworld:mundo\r\n";
const std::u32string kWords[] = {U"casa",  U"Casas", U"año",     U"ano", U"papa", U"él",     U"el",         U"amigos",
                                 U"amist", U"mundo", U"mundial", U"xyz", U"",     U"houses", U"friendlier", U"Year"};

constexpr Dictionary::ImageSource kSource{4096, 1'700'000'000'123'456'789, 0x1234'5678'9ABC'DEF0};

using ImageBytes = test::AlignedBytes;

std::string ImageOf(const Dictionary& d, const Dictionary::ImageSource& source = kSource) {
  std::ostringstream out;
  d.WriteImage(out, source);
  return out.str();
}

// Every word in both directions, as one text.
std::u32string Translations(const Dictionary& d) {
  std::u32string all;
  for (Direction direction : {Direction::SpanishToEnglish, Direction::EnglishToSpanish})
    for (const std::u32string& word : kWords) all += LookupWord(d, word, direction).text + U'|';
  return all;
}

TEST(DictionaryImage, ReadsBackTheSameStore) {
  const Dictionary built = test::DictionaryOf(kIndex);
  const ImageBytes image(ImageOf(built));
  Dictionary read;
  ASSERT_TRUE(read.ReadImage(image.view(), image.words, kSource));
  EXPECT_EQ(Translations(read), Translations(built));
  EXPECT_EQ(test::U8(LookupWord(read, U"él", Direction::SpanishToEnglish).text), "he");
  EXPECT_EQ(read.LineCount(), built.LineCount());
  EXPECT_EQ(read.PairCount(), built.PairCount());
  EXPECT_EQ(read.Line(2), built.Line(2));
  EXPECT_EQ(read.encoding(), built.encoding());
}

TEST(DictionaryImage, OutlivesTheDictionaryItWasReadInto) {
  Dictionary copy;
  {
    const Dictionary built = test::DictionaryOf(kIndex);
    const ImageBytes image(ImageOf(built));
    Dictionary read;
    ASSERT_TRUE(read.ReadImage(image.view(), image.words, kSource));
    copy = read;
  }  // the bytes live on with the copy
  EXPECT_EQ(test::U8(LookupWord(copy, U"casas", Direction::SpanishToEnglish).text), "houses");
}

// An entry holds lengths below 255; longer words are read from their
// bounds, built or read back.
TEST(DictionaryImage, WordsTooLongForAnEntry) {
  for (std::size_t length : {254, 255, 256, 70000}) {
    const std::string long_word(length, 'a');
    const Dictionary built = test::DictionaryOf(long_word + ":largo\r\nshort:corto\r\n");
    const Dictionary read = test::ThroughImage(built);
    for (const Dictionary& d : {std::cref(built), std::cref(read)}) {
      EXPECT_EQ(test::U8(LookupWord(d, U"largo", Direction::SpanishToEnglish).text), long_word) << length;
      EXPECT_EQ(test::U8(LookupWord(d, test::U32(long_word), Direction::EnglishToSpanish).text), "largo") << length;
      EXPECT_EQ(test::U8(LookupWord(d, U"corto", Direction::SpanishToEnglish).text), "short") << length;
    }
  }
}

struct RefusalRow {
  const char* name;
  void (*change)(Dictionary::ImageSource& source, std::string& image);
};

const RefusalRow kRefusals[] = {
    {"another size", [](Dictionary::ImageSource& s, std::string&) { ++s.size; }},
    {"another time", [](Dictionary::ImageSource& s, std::string&) { ++s.modified; }},
    {"another checksum", [](Dictionary::ImageSource& s, std::string&) { s.checksum ^= 1; }},
    {"not an image", [](Dictionary::ImageSource&, std::string& i) { i[0] ^= 1; }},
    {"another layout", [](Dictionary::ImageSource&, std::string& i) { i[8] ^= 1; }},
    {"another byte order", [](Dictionary::ImageSource&, std::string& i) { std::swap(i[16], i[23]); }},
    {"other record sizes", [](Dictionary::ImageSource&, std::string& i) { i[24] ^= 4; }},
    {"other folding rules", [](Dictionary::ImageSource&, std::string& i) { i[32] ^= 1; }},
    {"a byte too many", [](Dictionary::ImageSource&, std::string& i) { i.push_back('\0'); }},
    {"empty", [](Dictionary::ImageSource&, std::string& i) { i.clear(); }},
};

class ImageRefusal : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(ImageRefusal, KeepsWhatTheStoreHeld) {
  Dictionary::ImageSource source = kSource;
  std::string bytes = ImageOf(test::DictionaryOf(kIndex));
  GetParam().change(source, bytes);
  const ImageBytes image(bytes);
  Dictionary d = test::DictionaryOf("cat:gato\r\n");
  EXPECT_FALSE(d.ReadImage(image.view(), image.words, source));
  EXPECT_EQ(test::U8(LookupWord(d, U"gato", Direction::SpanishToEnglish).text), "cat");
}

INSTANTIATE_TEST_SUITE_P(DictionaryImage, ImageRefusal, ::testing::ValuesIn(kRefusals), test::ByName());

// A file whose bytes were not read is served by the image made for its
// settled identity only: every field of it the same.
struct IdentityRow {
  const char* name;
  void (*change)(Dictionary::ImageSource& made, Dictionary::ImageSource& asked);
  bool served;
};

constexpr Dictionary::ImageSource kIdentified{
    4096, 1'700'000'000'123'456'789, 0x1234'5678'9ABC'DEF0, true, true, 2049, 1'311'021, 1'700'000'000'223'456'789};

const IdentityRow kIdentities[] = {
    {"the same", [](Dictionary::ImageSource&, Dictionary::ImageSource&) {}, true},
    {"another device", [](Dictionary::ImageSource&, Dictionary::ImageSource& a) { ++a.device; }, false},
    {"another inode", [](Dictionary::ImageSource&, Dictionary::ImageSource& a) { ++a.inode; }, false},
    {"another size", [](Dictionary::ImageSource&, Dictionary::ImageSource& a) { --a.size; }, false},
    {"another modification time", [](Dictionary::ImageSource&, Dictionary::ImageSource& a) { ++a.modified; }, false},
    {"another change time", [](Dictionary::ImageSource&, Dictionary::ImageSource& a) { ++a.changed; }, false},
    {"made unsettled", [](Dictionary::ImageSource& m, Dictionary::ImageSource&) { m.identified = false; }, false},
    {"asked unsettled", [](Dictionary::ImageSource&, Dictionary::ImageSource& a) { a.identified = false; }, false},
    {"read, with another inode and change time",
     [](Dictionary::ImageSource&, Dictionary::ImageSource& a) {
       a.checksummed = true;
       a.checksum = kIdentified.checksum;
       a.inode = 7;
       a.changed = 0;
     },
     true},
    {"read, with another checksum",
     [](Dictionary::ImageSource&, Dictionary::ImageSource& a) {
       a.checksummed = true;
       a.checksum = kIdentified.checksum ^ 1;
     },
     false},
};

class ImageIdentity : public ::testing::TestWithParam<IdentityRow> {};

TEST_P(ImageIdentity, ServesAnUnreadFileOfTheSameIdentity) {
  Dictionary::ImageSource made = kIdentified, asked = kIdentified;
  asked.checksummed = false;
  asked.checksum = 0;  // not read, so not known
  GetParam().change(made, asked);
  const ImageBytes image(ImageOf(test::DictionaryOf(kIndex), made));
  Dictionary d = test::DictionaryOf("cat:gato\r\n");
  EXPECT_EQ(d.ReadImage(image.view(), image.words, asked), GetParam().served);
  const std::u32string word = GetParam().served ? U"casa" : U"gato";  // the image's, or what the store held
  EXPECT_EQ(test::U8(LookupWord(d, word, Direction::SpanishToEnglish).text), GetParam().served ? "house" : "cat");
}

INSTANTIATE_TEST_SUITE_P(DictionaryImage, ImageIdentity, ::testing::ValuesIn(kIdentities), test::ByName());

// A flipped bit in a hash key, an offset or a word reads as well as a sound
// one and would give wrong words on every start: every one is refused.
TEST(DictionaryImage, RefusesEveryFlippedBit) {
  const std::string bytes = ImageOf(test::DictionaryOf(kIndex));
  for (std::size_t bit = 0; bit < 8 * bytes.size(); ++bit) {
    std::string flipped = bytes;
    flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
    const ImageBytes image(flipped);
    Dictionary d;
    ASSERT_FALSE(d.ReadImage(image.view(), image.words, kSource)) << "bit " << bit << " of " << 8 * bytes.size();
  }
}

TEST(DictionaryImage, RefusesEveryTruncation) {
  const std::string bytes = ImageOf(test::DictionaryOf(kIndex));
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const ImageBytes image(bytes.substr(0, length));
    Dictionary d;
    EXPECT_FALSE(d.ReadImage(image.view(), image.words, kSource)) << length;
  }
}

// Every stretch of the image overwritten with bytes that make offsets,
// lengths and slots huge, tables full and sizes wrong: whatever is read
// must look words up without reading out of bounds (the sanitizer build
// checks) and without looping for ever (a full table has no empty entry).
TEST(DictionaryImage, DamagedImagesNeverReadOutOfBounds) {
  const std::string bytes = ImageOf(test::DictionaryOf(kIndex));
  // Only the body, sealed again as a crafted image would be: a changed
  // header, or a body its checksum does not sum, is refused.
  const std::size_t body = test::kImageChecksumAt + 8;
  int read = 0;
  for (const char fill : {'\xff', '\x01', '\x7f'})
    for (std::size_t stretch : {8u, 64u, 512u})
      for (std::size_t at = body; at < bytes.size(); at += 8) {
        std::string damaged = bytes;
        for (std::size_t i = at; i < std::min(at + stretch, damaged.size()); ++i) damaged[i] = fill;
        test::ResealImage(damaged);
        const ImageBytes image(damaged);
        Dictionary d;
        if (!d.ReadImage(image.view(), image.words, kSource)) continue;
        ++read;
        Translations(d);  // every lookup stays inside the arrays (the sanitizers' build checks each read)
        // Every word read is a view into the image's own bytes, or empty.
        const auto inside = [&](std::string_view word) {
          return word.empty() || (word.data() >= image.view().data() &&
                                  word.data() + word.size() <= image.view().data() + image.view().size());
        };
        for (int line = -1; line <= d.LineCount(); ++line)
          ASSERT_TRUE(inside(d.Line(line)) && inside(d.EnglishWord(line)) && inside(d.SpanishWord(line))) << line;
      }
  EXPECT_GT(read, 0);  // some damage passes the checks, and is then read safely
}

}  // namespace
}  // namespace parlavo
