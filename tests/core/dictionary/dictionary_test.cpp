/*
 * Loads dictionaries from bytes and files and checks the lines, words, encoding and error messages
 * that result, then does the same for the structures that speed up lookup and for adding pairs to
 * the index content. Most reading and updating rules are rows of input bytes with the expected
 * outcome, run through parameterized tests. The hash table tests build a KeyTable, write it to an
 * image, read the parts back in the order they were written, and assemble images with altered
 * parts. What is read from an image views its bytes, so in these tests each image stays in scope
 * as long as its reader's results are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <tuple>
#include <vector>

#include "dictionary/beginning_filter.h"
#include "dictionary/key_table.h"
#include "dictionary/sorted_keys.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

using test::Cp1252;
using test::DictionaryOf;

constexpr int kLinesHeld = 500'000;  // a dictionary's capacity

// Stops at LineCount, so a surplus or missing empty last line changes the length of the result and
// fails a comparison, although Line itself gives empty text for a line past the end.
std::vector<std::string> LinesOf(const Dictionary& d) {
  std::vector<std::string> lines;
  for (int i = 0; i < d.LineCount(); ++i) lines.emplace_back(d.Line(i));
  return lines;
}

struct LineEndsRow {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

// CR LF is one line end, while a CR or LF on its own is one each. In "a\r\r\nb" the first CR ends
// "a", the CR LF after it ends an empty line, and "b" is the last line without an end: three
// lines. An end after the last text opens no further line, so "a:b\r\n" is one line and "\r\n" is
// one empty line.
const LineEndsRow kLineEndsRows[] = {
    {"empty file", "", {}},
    {"one line without end", "a:b", {"a:b"}},
    {"CR LF after the last line adds nothing", "a:b\r\nc:d\r\n", {"a:b", "c:d"}},
    {"lone CR ends a line", "a:b\rc:d", {"a:b", "c:d"}},
    {"lone LF ends a line too", "a:b\nc:d\n", {"a:b", "c:d"}},
    {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
    {"empty last line counts", "a:b\r\n\r\n", {"a:b", ""}},
    {"only CR LF", "\r\n", {""}},
    {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
};

class LineEndsTest : public ::testing::Test, public ::testing::WithParamInterface<LineEndsRow> {};

// LoadBytes is asserted first, since after a failed load the lines would say nothing about the
// splitting rules.
TEST_P(LineEndsTest, LineEndsFollowTheFileRules) {
  const LineEndsRow& c = GetParam();
  Dictionary d;
  ASSERT_TRUE(d.LoadBytes(c.bytes).ok()) << c.name;
  EXPECT_EQ(LinesOf(d), c.lines) << c.name;
}

INSTANTIATE_TEST_SUITE_P(DictionaryReading, LineEndsTest, ::testing::ValuesIn(kLineEndsRows), test::ByName());

// Only the first colon separates: "a:b:c" gives "a" and "b:c". Spaces beside the colon and upper
// case stay in the words, and either side may be empty without ending the split.
TEST(DictionaryReading, UnzipSplitsAtTheFirstColonAndKeepsBothSidesAsWritten) {
  // At 120 characters this is longer than the 99 that SpanishWord gives back, so slot 7 shows the
  // cut.
  const std::string long_spanish(120, 'x');
  const Dictionary d =
      DictionaryOf("a:b:c\r\ntree:Árbol\r\nÁrbol:tree\r\ndog : perro\r\nhello:\r\n:vacío\r\nbig:" + long_spanish +
                   "\r\nfly:ÝÑÚ\r\n");
  struct Slot {
    // Counts from 1, while EnglishWord and SpanishWord count from 0, hence the k - 1 below.
    int k;
    std::string english, spanish;
  };
  const Slot slots[] = {
      {1, "a", "b:c"},  {2, "tree", Cp1252("Árbol")}, {3, Cp1252("Árbol"), "tree"},     {4, "dog ", " perro"},
      {5, "hello", ""}, {6, "", Cp1252("vacío")},     {7, "big", std::string(99, 'x')}, {8, "fly", Cp1252("ÝÑÚ")},
  };
  for (const Slot& s : slots) {
    EXPECT_EQ(d.EnglishWord(s.k - 1), s.english) << s.k;
    EXPECT_EQ(d.SpanishWord(s.k - 1), s.spanish) << s.k;
  }
  // Line gives the whole line with its colon, in Windows-1252 bytes like the words.
  EXPECT_EQ(d.Line(1), Cp1252("tree:Árbol"));
}

TEST(DictionaryReading, AUtf8FileIsReadAsUtf8) {
  // á in UTF-8; the arrow has no Windows-1252 byte and reads as "?".
  Dictionary utf8;
  ASSERT_TRUE(utf8.LoadBytes("tree:\xC3\xA1rbol\nway \xE2\x86\x92:camino\n").ok());
  EXPECT_EQ(utf8.encoding(), IndexEncoding::Utf8);
  EXPECT_EQ(utf8.SpanishWord(0), Cp1252("árbol"));
  EXPECT_EQ(utf8.EnglishWord(1), "way ?");
  Dictionary windows;
  ASSERT_TRUE(windows.LoadBytes(Cp1252("tree:árbol\r\n")).ok());
  EXPECT_EQ(windows.encoding(), IndexEncoding::Cp1252);
  // Plain ASCII reads the same under both encodings, and such a file is reported as Windows-1252.
  // Loading again into the same object replaces what it held.
  ASSERT_TRUE(windows.LoadBytes("plain:ascii\r\n").ok());
  EXPECT_EQ(windows.encoding(), IndexEncoding::Cp1252);
}

// Which lines of a UTF-8 file lost letters, numbered as the lines are split.
struct LostLettersRow {
  const char* name;
  std::string bytes;
  // lines counts the lines that lost at least one letter, not the letters. first_line counts from
  // 1, which leaves 0 free to mean that nothing was lost.
  std::size_t lines, first_line;
};

const LostLettersRow kLostLettersRows[] = {
    {"none beyond the code page", "tree:\xC3\xA1rbol\n", 0, 0},
    {"two in one line count once", "a:b\nway \xE2\x86\x92:camino \xE2\x86\x92\n", 1, 2},
    {"after CR LF and a lone CR", "a:\xC3\xA1\r\nb:c\rd:\xC5\x9B\r\ne:f\r\ng:\xC4\x87", 2, 3},
    {"after an empty line", "a:b\n\nc:\xC5\x9B\n", 1, 3},
    {"Windows-1252 loses nothing", "a:\xE1\x9C\r\n", 0, 0},
};

class LostLettersTest : public ::testing::Test, public ::testing::WithParamInterface<LostLettersRow> {};

TEST_P(LostLettersTest, AreCountedByLine) {
  const LostLettersRow& c = GetParam();
  // The second pass sends the dictionary through an image first, because the counts have to
  // survive that trip: a dictionary read from an image must report the same lines as one loaded
  // from the bytes.
  for (const bool image : {false, true}) {
    Dictionary d;
    ASSERT_TRUE(d.LoadBytes(c.bytes).ok());
    if (image) d = test::ThroughImage(d);
    EXPECT_EQ(d.lost_letters().lines, c.lines) << (image ? "through an image" : "");
    EXPECT_EQ(d.lost_letters().first_line, c.first_line) << (image ? "through an image" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(DictionaryReading, LostLettersTest, ::testing::ValuesIn(kLostLettersRows), test::ByName());

TEST(DictionaryReading, AnEmptyLineOrALineWithoutColonEndsTheSplit) {
  for (const std::string stopper : {"", "no colon here"}) {
    std::string content = "a:1\r\nb:2\r\nc:3\r\n" + stopper + "\r\n";
    for (int i = 5; i <= 10; ++i) content += "w" + std::to_string(i) + ":x\r\n";
    const Dictionary d = DictionaryOf(content);
    EXPECT_EQ(d.LineCount(), 10);
    EXPECT_EQ(d.EnglishWord(2), "c");
    for (int k = 4; k <= 10; ++k) {
      EXPECT_EQ(d.EnglishWord(k - 1), "") << k;
      EXPECT_EQ(d.SpanishWord(k - 1), "") << k;
    }
    EXPECT_EQ(d.Line(9), "w10:x");
  }
}

// An index outside the lines held, whether just past the end, at the last place of the capacity or
// negative, gives empty text, so callers need no range check of their own.
TEST(DictionaryReading, CellsPastTheLastLineAreEmpty) {
  const Dictionary d = DictionaryOf("a:b\r\n");
  EXPECT_EQ(d.Line(1), "");
  EXPECT_EQ(d.EnglishWord(kLinesHeld - 1), "");
  EXPECT_EQ(d.SpanishWord(-1), "");
}

TEST(DictionaryReading, HoldsExactlyTheCapacityAndRefusesOneLineMore) {
  std::string content;
  // Each line "a:b\r\n" is 5 bytes.
  content.reserve(kLinesHeld * 5);
  for (int i = 0; i < kLinesHeld; ++i) content += "a:b\r\n";
  Dictionary d;
  ASSERT_TRUE(d.LoadBytes(content).ok());
  EXPECT_EQ(d.LineCount(), kLinesHeld);

  const Status refused = d.LoadBytes(content + "c:d", "index");
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.message().find("500,000"), std::string::npos);
  EXPECT_NE(refused.message().find("index"), std::string::npos);
  EXPECT_EQ(d.LineCount(), kLinesHeld);  // the store keeps what it held
}

// A built table's image, taken apart into what it stores, so that a test can
// put together a crafted one.
struct TableParts {
  explicit TableParts(const KeyTable& built) : image(Written(built)) {
    // The reads must follow the order in which the table writes itself: longest probe, filter,
    // entries. The && chain stops at the first part that fails, and ok then stays false.
    ImageReader reader(image.view());
    ok = reader.ReadNumber(longest_probe) && reader.Read(filter) && reader.Read(table);
  }
  static std::string Written(const KeyTable& built) {
    std::ostringstream written;
    ImageWriter writer(written);
    built.Write(writer);
    return written.str();
  }
  test::AlignedBytes image;
  bool ok = false;
  std::uint64_t longest_probe = 0;
  // Both spans point into image above, so they can be used only while this object lives.
  std::span<const std::uint64_t> filter;
  std::span<const KeyTable::Entry> table;
};

// A table read from an image of these parts, which it views: the image
// lives as long as the table.
struct CraftedTable {
  // The bytes are made first and kept in image, and only then is the table read from them. Since
  // image is declared before table, it is also destroyed after it.
  CraftedTable(std::uint64_t longest_probe, std::span<const std::uint64_t> filter,
               std::span<const KeyTable::Entry> entries)
      : image(Bytes(longest_probe, filter, entries)) {
    ImageReader reader(image.view());
    read = table.Read(reader);
  }
  // Writes the parts in the order KeyTable reads them, with the same writer a built table uses, so
  // the image differs from a built one only in the values passed in.
  static std::string Bytes(std::uint64_t longest_probe, std::span<const std::uint64_t> filter,
                           std::span<const KeyTable::Entry> entries) {
    std::ostringstream crafted;
    ImageWriter crafter(crafted);
    crafter.AddNumber(longest_probe);
    crafter.Add(filter);
    crafter.Add(entries);
    return crafted.str();
  }
  test::AlignedBytes image;
  KeyTable table;
  bool read = false;  // whether the table was taken
};

// A table read from an image whose entries are all taken (no empty entry
// ends a search) and whose one key lies beyond the longest probe stored:
// every search stops at that probe instead of walking the whole table.
TEST(KeyTableHash, ASearchStopsAtTheLongestProbeStored) {
  const std::string bytes = "house:casa\r\n";
  // Offset 0 and length 10 cover "house:casa"; a LineSpan leaves out the line end.
  const std::vector<LineSpan> lines = {{0, 10}};
  const KeyColumn column{WordColumns(bytes, lines, 1), WordColumns::Side::English, &Cp1252KeyFold()};
  const HashKey hash_key = *test::FixedHashKey(3).hash_key;
  KeyTable sound;
  sound.Build(column, hash_key);
  // A single key sits at the first entry its search looks at, so the longest probe is 1. The
  // crafted table depends on this: a key moved three entries on is then certainly out of reach.
  ASSERT_EQ(sound.LongestProbe(), 1u);
  const TableParts parts(sound);
  ASSERT_TRUE(parts.ok);
  // The parts only view the image, so the entries are copied before they are changed.
  std::vector<KeyTable::Entry> crowded(parts.table.begin(), parts.table.end());
  // An entry with slot_plus_one of 0 is empty. With one key in the table, the first entry that is
  // not empty is that key's home.
  const auto home = static_cast<std::size_t>(
      std::find_if(crowded.begin(), crowded.end(), [](const KeyTable::Entry& e) { return e.slot_plus_one != 0; }) -
      crowded.begin());
  const KeyTable::Entry key = crowded[home];
  for (KeyTable::Entry& entry : crowded) entry = {1, 0, 0, 0, 0};  // an empty key: matches no word
  // The remainder wraps the position round to the start when home is among the last three entries.
  crowded[(home + 3) % crowded.size()] = key;

  // The longest probe and the filter are passed on as built, so the layout of the entries is the
  // only difference from the sound table.
  const CraftedTable crafted(parts.longest_probe, parts.filter, crowded);
  ASSERT_TRUE(crafted.read);
  const KeyTable& read = crafted.table;
  EXPECT_FALSE(read.Find(column, "house", hash_key.Of("house"))) << "found three entries past the longest probe";
  // An absent word must also come back as not found: with no empty entry anywhere, only the probe
  // limit can end its search.
  EXPECT_FALSE(read.Find(column, "mouse", hash_key.Of("mouse")));
  // The same word and hash are found in the sound table, which shows that the misses above come
  // from the moved entry and not from the key or the hash.
  EXPECT_TRUE(sound.Find(column, "house", hash_key.Of("house")));
}

// A crafted image may claim any longest probe whose checksum it recomputes;
// one beyond what a build could take is refused, so no search walks a whole
// large table.
TEST(KeyTableHash, ALongestProbeNoBuildTakesIsRefused) {
  std::string bytes;
  std::vector<LineSpan> lines;
  // Enough keys to make the table larger than MostProbes allows a search to walk, which is
  // asserted below; in a smaller table a claim of the whole table's size might be within the
  // limit.
  for (int i = 0; i < 800; ++i) {
    const std::size_t start = bytes.size();
    bytes += "w" + std::to_string(i) + ":p" + std::to_string(i);
    // Recorded before the CR LF is appended, so the span covers only the pair.
    lines.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(bytes.size() - start)});
    bytes += "\r\n";
  }
  const KeyColumn column{WordColumns(bytes, lines, static_cast<int>(lines.size())), WordColumns::Side::English,
                         &Cp1252KeyFold()};
  KeyTable sound;
  sound.Build(column, *test::FixedHashKey(5).hash_key);
  std::ostringstream written;
  ImageWriter writer(written);
  sound.Write(writer);
  // filter and table view these bytes and are written again for every crafted image, so this one
  // has to stay in scope through the loop.
  const test::AlignedBytes image(written.str());
  ImageReader reader(image.view());
  std::uint64_t longest_probe = 0;
  std::span<const std::uint64_t> filter;
  std::span<const KeyTable::Entry> table;
  ASSERT_TRUE(reader.ReadNumber(longest_probe) && reader.Read(filter) && reader.Read(table));
  ASSERT_GT(table.size(), KeyTable::MostProbes(table.size()));
  ASSERT_LE(longest_probe, KeyTable::MostProbes(table.size()));

  // The first two claims, the real probe and the limit itself, must be accepted; one above the
  // limit and the whole table's size must be refused. The assertions above guarantee that the
  // claims fall on these sides.
  for (const std::uint64_t claimed :
       {longest_probe, std::uint64_t{KeyTable::MostProbes(table.size())},
        std::uint64_t{KeyTable::MostProbes(table.size()) + 1}, std::uint64_t{table.size()}}) {
    std::ostringstream crafted;
    ImageWriter crafter(crafted);
    crafter.AddNumber(claimed);
    crafter.Add(filter);
    crafter.Add(table);
    const test::AlignedBytes crafted_image(crafted.str());
    ImageReader crafted_reader(crafted_image.view());
    KeyTable read;
    EXPECT_EQ(read.Read(crafted_reader), claimed <= KeyTable::MostProbes(table.size())) << claimed;
  }
}

// Keys made to crowd one corner of the hash table, as they would under the
// fixed hash earlier versions used; with the hash drawn at random per
// process they spread, and loading stays linear.
TEST(KeyTableHash, KeysCraftedForAFixedHashDoNotCluster) {
  constexpr std::uint64_t kFixedSeed = 0x9E3779B97F4A7C15ull;
  // A fixed, publicly computable hash of the kind that lets someone choose colliding keys in
  // advance. It serves only to pick the keys; the table below uses its own HashKey.
  const auto fixed_hash = [&](std::string_view key) {
    std::uint64_t hash = kFixedSeed;
    for (char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull + 0x2545F4914F6CDD1Dull;
    return hash;
  };
  constexpr std::size_t kKeys = 50000;
  std::mt19937_64 random(7);
  std::string bytes;
  std::vector<LineSpan> lines;
  std::string key(8, 'a');
  // About one random string in 256 has a top byte of 0 and is kept, so collecting 50,000 keys
  // takes some 12.8 million draws. The generator has a constant seed, so every run collects the
  // same keys.
  while (lines.size() < kKeys) {
    for (char& c : key) c = static_cast<char>('a' + random() % 26);
    // The first 1/256 of the table under the fixed hash.
    if ((fixed_hash(key) * 0x9E3779B97F4A7C15ull) >> 56 != 0) continue;
    // The span is 9 long: 8 letters and the colon, which is appended with the key on the next
    // line. No line end is stored, as the spans alone mark the lines.
    lines.push_back({static_cast<std::uint32_t>(bytes.size()), static_cast<std::uint32_t>(key.size() + 1)});
    bytes += key + ":";  // no values
  }
  const KeyColumn column{WordColumns(bytes, lines, kKeys), WordColumns::Side::English, &Cp1252KeyFold()};
  // Drawn anew in each run, so the probe bound below has to hold for whatever key comes up, and
  // leaves a wide margin for that.
  const HashKey hash_key = HashKey::Random();
  KeyTable table;
  table.Build(column, hash_key);
  // Spread keys in a table two-thirds full probe at most a few hundred
  // entries; keys crowded into 1/256 of it would probe tens of thousands.
  EXPECT_LT(table.LongestProbe(), 1000u);
  const auto key_at = [&](std::size_t k) { return std::string_view(bytes).substr(lines[k].offset, 8); };
  // Looks up every 997th key, 51 in all, because finding the expected slot below scans the keys
  // from the start.
  for (std::size_t k = 0; k < kKeys; k += 997) {
    // Random keys could repeat, and the table answers with the earliest line of a repeated key.
    // The scan finds that line and ends at k at the latest.
    std::size_t first = 0;
    while (key_at(first) != key_at(k)) ++first;
    const auto found = table.Find(column, key_at(k), hash_key.Of(key_at(k)));
    ASSERT_TRUE(found) << key_at(k);
    EXPECT_EQ(found->slot, first) << key_at(k);
  }
}

// The beginnings' filter may admit a beginning that no key has, never miss
// one that a key has: lookups skip the search of the sorted keys on its no.
TEST(BeginningFilterTest, EveryBeginningOfAKeyIsAdmitted) {
  std::mt19937 random(11);
  // Mixes cases and accented letters in Windows-1252 bytes (á, Á, ñ, Ñ, é), so the folding of both
  // sides has something to change. It has no colon, which would split a word, and no z, which the
  // last check relies on.
  const std::string letters = "abcdesnoqxABES\xE1\xC1\xF1\xD1\xE9";
  std::string file;
  for (int line = 0; line < 3000; ++line) {
    const auto word = [&] {
      // Words are 5 to 18 letters long, except on every hundredth line, where they run up to 304,
      // so that long keys have all their beginnings checked too.
      std::string w(5 + random() % (line % 100 == 0 ? 300 : 14), ' ');
      for (char& c : w) c = letters[random() % letters.size()];
      return w;
    };
    file += word() + ":" + word() + "\r\n";
  }
  std::vector<LineSpan> lines;
  for (std::size_t at = 0; at < file.size();) {
    // Every line was written with CR LF, so the search finds one each time and end + 2 is the
    // start of the next line.
    const std::size_t end = file.find("\r\n", at);
    lines.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(end - at)});
    at = end + 2;
  }
  const WordColumns columns(file, lines, static_cast<int>(lines.size()));
  const HashKey hash_key = HashKey::Random();
  // Each side goes with its own fold and with the byte function that matches it. The beginnings
  // hashed below must be folded exactly as the filter folded them, or they would hash differently
  // and look like misses.
  for (const auto& [side, fold, fold_byte] :
       {std::tuple{WordColumns::Side::English, &Cp1252KeyFold(), &KeyByteOfCp1252},
        std::tuple{WordColumns::Side::Spanish, &Cp1252FoldedKeyFold(), &FoldedKeyByteOfCp1252}}) {
    const KeyColumn column{columns, side, fold};
    SortedKeys sorted;
    // The sorted keys come first because the filter's build takes the number of distinct
    // beginnings from them. Both are given the same shortest length.
    sorted.Build(column, BeginningFilter::kShortest);
    BeginningFilter built;
    built.Build(column, hash_key, sorted.DistinctBeginnings());
    std::ostringstream image;
    ImageWriter writer(image);
    built.Write(writer);
    const test::AlignedBytes image_bytes(image.str());
    ImageReader reader(image_bytes.view());
    BeginningFilter read;
    ASSERT_TRUE(read.Read(reader));
    // The filter read back from its image has to admit the same beginnings as the one just built.
    for (const BeginningFilter* filter : {&built, &read}) {
      for (std::uint32_t line = 0; line < lines.size(); ++line) {
        const std::string_view key = column.Key(line);
        std::string folded;
        for (char c : key) folded.push_back(static_cast<char>(fold_byte(static_cast<unsigned char>(c))));
        // Tries each beginning from kShortest letters up to the whole key. Folding goes byte by
        // byte, so n counts letters as well as bytes.
        for (std::size_t n = BeginningFilter::kShortest; n <= folded.size(); ++n)
          ASSERT_TRUE(filter->MayBegin(hash_key.Of(folded.substr(0, n)))) << key << " " << n;
      }
    }
    // And it does say no to most beginnings of no key.
    int admitted = 0;
    // No key contains a z, so each of these 1000 beginnings is a false alarm if admitted. The
    // check allows fewer than 200, since some false alarms are part of how such a filter works.
    for (int i = 0; i < 1000; ++i) admitted += built.MayBegin(hash_key.Of("zzzz" + std::to_string(i)));
    EXPECT_LT(admitted, 200);
  }
}

class DictionaryFileTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture for every test, so each one starts with its own folder. dir_ is
  // only the path; folder_ is the member that owns the folder.
  void SetUp() override { dir_ = folder_.path(); }
  test::TemporaryFolder folder_;
  std::filesystem::path dir_;
};

TEST_F(DictionaryFileTest, LoadsAFile) {
  // The unnamed stream is closed at the end of the statement, so the bytes are in the file before
  // LoadIndex opens it. Binary mode keeps the CR LF as written.
  std::ofstream(dir_ / "index", std::ios::binary) << "hello:hola\r\n";
  Dictionary d;
  ASSERT_TRUE(d.LoadIndex(dir_ / "index").ok());
  EXPECT_EQ(d.SpanishWord(0), "hola");
}

struct LoadFailureRow {
  const char* name;
  const char* file;  // in the test's folder, which holds "plain", "folder" and "loop"
  const char* reason;
};

class LoadFailureTest : public DictionaryFileTest, public ::testing::WithParamInterface<LoadFailureRow> {};

// All three entries are made for every row, and the row picks the path to load. The message has to
// hold both the full path and the system's reason, since either alone would not tell a user what
// to mend.
TEST_P(LoadFailureTest, NamesTheFileAndTheReason) {
  std::ofstream(dir_ / "plain", std::ios::binary) << "x";
  std::filesystem::create_directory(dir_ / "folder");
  // The link points to itself, so following it never reaches a file and the system gives up with
  // its error about too many symbolic links.
  std::filesystem::create_symlink(dir_ / "loop", dir_ / "loop");
  const std::filesystem::path file = dir_ / GetParam().file;
  Dictionary d;
  const Status status = d.LoadIndex(file);
  ASSERT_FALSE(status.ok()) << file;
  EXPECT_NE(status.message().find(file.string()), std::string::npos) << status.message();
  EXPECT_NE(status.message().find(GetParam().reason), std::string::npos) << status.message();
}

// The reasons are fragments of the system's own error texts. "plain/index" treats a regular file
// as a folder, which is a different error from a missing file.
INSTANTIATE_TEST_SUITE_P(DictionaryFileTest, LoadFailureTest,
                         ::testing::Values(LoadFailureRow{"missing", "missing", "No such file"},
                                           LoadFailureRow{"under a file", "plain/index", "Not a directory"},
                                           LoadFailureRow{"a folder", "folder", "Is a directory"},
                                           LoadFailureRow{"a symbolic link loop", "loop", "symbolic links"}),
                         test::ByName());

}  // namespace
}  // namespace parlavo

#include "dictionary/index_update.h"

namespace parlavo {
namespace {

// before is the content as it stands in the file, with whatever line ends it has; pending holds
// whole new lines, each ending in CR LF.
struct IndexUpdateRow {
  const char* name;
  std::string before, pending;
  std::string after;
};

// New lines go ahead of the old ones but after a UTF-8 mark, which has to stay the first bytes of
// the file. Old lines are split by the reading rules and written with CR LF, so
// "tree:\xC1rbol\rraw" becomes two CR LF lines while the letters keep their bytes. Only empty
// lines at the end go: of "x:y", "", "notes", "" the second stays.
const IndexUpdateRow kIndexUpdateRows[] = {
    {"one pair by Add", "dog:perro\r\ncat:gato\r\n", "big:grande\r\n", "big:grande\r\ndog:perro\r\ncat:gato\r\n"},
    {"pairs typed before Save and Exit", "dog:perro\r\n", "a:b\r\nc:d\r\ne:f\r\n",
     "a:b\r\nc:d\r\ne:f\r\ndog:perro\r\n"},
    // Earlier versions wrote empty lines at the end; reading stops at one.
    {"empty lines at the end are dropped", "x:y\r\n\r\n\r\n", "n:m\r\n", "n:m\r\nx:y\r\n"},
    {"empty lines inside are kept", "x:y\r\n\r\nnotes\r\n\r\n", "n:m\r\n", "n:m\r\nx:y\r\n\r\nnotes\r\n"},
    {"raw bytes as read", "tree:\xC1rbol\rraw\r\n", "a:b\r\n", "a:b\r\ntree:\xC1rbol\r\nraw\r\n"},
    {"empty dictionary", "", "a:b\r\n", "a:b\r\n"},
    {"LF line ends become CR LF", "dog:perro\ncat:gato\n", "a:b\r\n", "a:b\r\ndog:perro\r\ncat:gato\r\n"},
    {"UTF-8 kept byte for byte, mark first", "\xEF\xBB\xBFtree:\xC3\xA1rbol \xE2\x86\x92\n", "sun:sol\r\n",
     "\xEF\xBB\xBFsun:sol\r\ntree:\xC3\xA1rbol \xE2\x86\x92\r\n"},
};

class IndexUpdateTest : public ::testing::Test, public ::testing::WithParamInterface<IndexUpdateRow> {};

TEST_P(IndexUpdateTest, PendingLinesFirstThenOldLinesWithoutAnEmptyLineAtTheEnd) {
  const IndexUpdateRow& c = GetParam();
  const IndexUpdate update = BuildIndexUpdate(c.before, c.pending);
  ASSERT_TRUE(update.status.ok()) << c.name;
  EXPECT_EQ(update.content, c.after) << c.name;
}

INSTANTIATE_TEST_SUITE_P(IndexUpdate, IndexUpdateTest, ::testing::ValuesIn(kIndexUpdateRows), test::ByName());

TEST(IndexUpdate, RefusesToGrowPastTheCapacity) {
  std::string content;
  // With 499,999 lines held, one pending line reaches the capacity exactly and is accepted, while
  // two would make 500,001 and are refused.
  for (int i = 0; i < kLinesHeld - 1; ++i) content += "a:b\r\n";
  EXPECT_TRUE(BuildIndexUpdate(content, "c:d\r\n").status.ok());
  const IndexUpdate refused = BuildIndexUpdate(content, "c:d\r\ne:f\r\n");
  ASSERT_FALSE(refused.status.ok());
  EXPECT_NE(refused.status.message().find("500,000"), std::string::npos);
}

}  // namespace
}  // namespace parlavo
