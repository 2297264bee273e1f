// Loading through the cache of images: the image serves while the file is
// unchanged, and a changed file, a damaged image or a cache that cannot be
// written only cost time.
#include "cache/dictionary_cache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "base/file_bytes.h"
#include "batch/batch_command.h"
#include "engine/words/lookup.h"
#include "test_rows.h"
#include "test_support.h"

namespace parlavo {
namespace {

namespace fs = std::filesystem;

// Large enough to be cached; every line is "englishN:spanishN".
std::string LargeIndex(const std::string& first_line) {
  std::string bytes = first_line;
  for (int i = 0; bytes.size() < DictionaryCache::kSmallestCachedFile + 1000; ++i)
    bytes += "english" + std::to_string(i) + ":spanish" + std::to_string(i) + "\r\n";
  return bytes;
}

std::string English(const Dictionary& d, std::u32string_view word) {
  return test::U8(LookupWord(d, word, Direction::SpanishToEnglish).text);
}

std::vector<fs::path> Images(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) found.push_back(entry.path());
  return found;
}

class DictionaryCacheTest : public ::testing::Test {
 protected:
  void WriteIndex(const std::string& bytes) { std::ofstream(index_, std::ios::binary) << bytes; }

  // Loads as a start of the program does; whether it built the dictionary.
  bool Start(Dictionary& d) {
    DictionaryCache cache(cache_);
    EXPECT_TRUE(cache.Load(d, index_).ok());
    const bool built = cache.ImageWanted();
    cache.SaveImage(d);
    return built;
  }

  test::TemporaryFolder folder_;
  fs::path index_ = folder_ / "index";
  fs::path cache_ = folder_ / "cache" / "parlavo";
};

TEST_F(DictionaryCacheTest, TheNextStartReadsTheImage) {
  WriteIndex(LargeIndex("house:casa\r\n"));
  Dictionary first, second;
  EXPECT_TRUE(Start(first));
  ASSERT_EQ(Images(cache_).size(), 1u);
  EXPECT_FALSE(Start(second));
  EXPECT_EQ(English(second, U"casa"), "house");
  EXPECT_EQ(English(second, U"spanish77"), "english77");
  EXPECT_EQ(second.LineCount(), first.LineCount());
  EXPECT_EQ(Images(cache_).size(), 1u);  // no part file left beside it
}

// A FIFO where the image should be is no image: it is neither waited on
// (opening it would wait for a writer for ever) nor read; the file is built,
// and its image takes the FIFO's place.
TEST_F(DictionaryCacheTest, AFifoInTheImagesPlaceIsBuiltOver) {
  WriteIndex(LargeIndex("house:casa\r\n"));
  Dictionary first;
  EXPECT_TRUE(Start(first));
  const std::vector<fs::path> images = Images(cache_);
  ASSERT_EQ(images.size(), 1u);
  fs::remove(images[0]);
  ASSERT_EQ(::mkfifo(images[0].c_str(), 0600), 0);
  Dictionary second;
  EXPECT_TRUE(Start(second));
  EXPECT_EQ(English(second, U"casa"), "house");
  EXPECT_TRUE(fs::is_regular_file(images[0]));
}

// An image's name that leads elsewhere (a link planted in its place) is
// neither read nor written through: the file is built, and a regular image
// takes the link's place while what it led to stays as it was.
TEST_F(DictionaryCacheTest, ALinkInTheImagesPlaceIsNeverFollowed) {
  WriteIndex(LargeIndex("house:casa\r\n"));
  Dictionary first;
  EXPECT_TRUE(Start(first));
  const std::vector<fs::path> images = Images(cache_);
  ASSERT_EQ(images.size(), 1u);
  const fs::path victim = folder_ / "victim";
  fs::copy_file(images[0], victim);  // a sound image: followed, it would be read
  fs::remove(images[0]);
  fs::create_symlink(victim, images[0]);
  Dictionary second;
  EXPECT_TRUE(Start(second));  // built, not read through the link
  EXPECT_EQ(English(second, U"casa"), "house");
  EXPECT_FALSE(fs::is_symlink(images[0]));
  EXPECT_TRUE(fs::is_regular_file(victim));
}

// An image another user could have planted, sound for the file, is read
// only where no one else could have put it: in a folder the user alone may
// write, and owned by the user. Elsewhere the file is read, nothing is
// written into the folder or removed from it, and the load says why.
struct PlantedRow {
  const char* name;
  fs::perms folder;
  bool folder_given_away, image_given_away;  // to another user, which only root can do
  const char* note;                          // empty: the planted image is read
};

const PlantedRow kPlantedRows[] = {
    {"the user's alone", fs::perms::owner_all, false, false, ""},
    {"anyone may write", fs::perms::all, false, false, "others may write into the cache folder \"{folder}\""},
    {"the group may write", fs::perms::owner_all | fs::perms::group_all, false, false,
     "others may write into the cache folder \"{folder}\""},
    {"anyone may write, sticky", fs::perms::all | fs::perms::sticky_bit, false, false,
     "others may write into the cache folder \"{folder}\""},
    {"the group may write, sticky", fs::perms::owner_all | fs::perms::group_all | fs::perms::sticky_bit, false, false,
     "others may write into the cache folder \"{folder}\""},
    {"another user's folder", fs::perms::owner_all, true, false,
     "the cache folder \"{folder}\" belongs to another user"},
    {"another user's image", fs::perms::owner_all, false, true, "the image \"{image}\" belongs to another user"},
};

// The row's note with its folder or image named.
std::string Note(std::string note, const fs::path& folder, const fs::path& image) {
  for (const auto& [name, path] : {std::pair{"{folder}", folder}, std::pair{"{image}", image}})
    if (const std::size_t at = note.find(name); at != std::string::npos)
      note.replace(at, std::string_view(name).size(), path.string());
  return note.empty() ? note : note + ": no image of the dictionary is read or kept there";
}

class PlantedImage : public DictionaryCacheTest, public ::testing::WithParamInterface<PlantedRow> {};

TEST_P(PlantedImage, IsReadOnlyFromTheUsersOwnFolder) {
  const PlantedRow& row = GetParam();
  if ((row.folder_given_away || row.image_given_away) && ::geteuid() != 0)
    GTEST_SKIP() << "only root may give a file to another user";
  WriteIndex(LargeIndex("world:mundo\r\n"));
  Dictionary first;
  ASSERT_TRUE(Start(first));
  const std::vector<fs::path> images = Images(cache_);
  ASSERT_EQ(images.size(), 1u);
  const std::string planted = test::ImagePlantedFor(index_, LargeIndex("pwned:mundo\r\n"));
  std::ofstream(images[0], std::ios::binary | std::ios::trunc) << planted;
  fs::permissions(cache_, row.folder);
  if (row.folder_given_away) {
    ASSERT_EQ(::chown(cache_.c_str(), 12345, 12345), 0);
  }
  if (row.image_given_away) {
    ASSERT_EQ(::chown(images[0].c_str(), 12345, 12345), 0);
  }

  DictionaryCache cache(cache_);
  Dictionary d;
  ASSERT_TRUE(cache.Load(d, index_).ok());
  cache.SaveImage(d);
  EXPECT_EQ(English(d, U"mundo"), *row.note ? "world" : "pwned");
  EXPECT_EQ(cache.note(), Note(row.note, cache_, images[0]));
  EXPECT_EQ(Images(cache_), images);
  std::string kept;
  ASSERT_TRUE(ReadFileBytes(images[0], kept).ok());
  EXPECT_TRUE(kept == planted) << "the planted image stays as it was";
}

INSTANTIATE_TEST_SUITE_P(DictionaryCache, PlantedImage, ::testing::ValuesIn(kPlantedRows), test::ByName());

// Tools that keep times (cp -p, rsync, tar) can change a file and keep its
// size and time; the checksum still tells.
TEST_F(DictionaryCacheTest, AChangedFileIsReadAgainEvenWithItsSizeAndTime) {
  WriteIndex(LargeIndex("house:casa\r\n"));
  Dictionary first, second, third;
  EXPECT_TRUE(Start(first));
  const auto time = fs::last_write_time(index_);
  WriteIndex(LargeIndex("homes:casa\r\n"));
  fs::last_write_time(index_, time);
  EXPECT_TRUE(Start(second));
  EXPECT_EQ(English(second, U"casa"), "homes");
  EXPECT_FALSE(Start(third));
  EXPECT_EQ(English(third, U"casa"), "homes");
}

// File times come from a clock that ticks every few milliseconds: a change
// in the tick the file was last changed in may keep its change time.
void WaitForTheTickAfterItsLastChange(const fs::path& file) {
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  const auto nanoseconds = [](const struct timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  for (struct timespec now{};
       ::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0 && nanoseconds(now) <= nanoseconds(status.st_ctim);)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// An image made for the file's identity serves it without its bytes read,
// even where they would not sum to the image's record; any change of the
// file (its bytes, its time, its mode, or another file in its place) has it
// read again, and its words are the file's.
struct IdentityChangeRow {
  const char* name;
  void (*change)(const fs::path& index);
  bool trusted;
};

const IdentityChangeRow kIdentityChanges[] = {
    {"unchanged", [](const fs::path&) {}, true},
    {"its mode changed", [](const fs::path& index) { fs::permissions(index, fs::perms::owner_read); }, false},
    {"its time changed",
     [](const fs::path& index) { fs::last_write_time(index, fs::last_write_time(index) + std::chrono::seconds(1)); },
     false},
    {"rewritten with its size and time",
     [](const fs::path& index) {
       const auto time = fs::last_write_time(index);
       std::string bytes;
       ASSERT_TRUE(ReadFileBytes(index, bytes).ok());
       std::ofstream(index, std::ios::binary | std::ios::trunc) << bytes;
       fs::last_write_time(index, time);
     },
     false},
    {"another file in its place with its time",
     [](const fs::path& index) {
       const fs::path copy = index.string() + ".new";
       fs::copy_file(index, copy);
       fs::last_write_time(copy, fs::last_write_time(index));
       fs::rename(copy, index);
     },
     false},
};

class IdentityChange : public DictionaryCacheTest, public ::testing::WithParamInterface<IdentityChangeRow> {};

TEST_P(IdentityChange, HasTheFileReadAgain) {
  WriteIndex(LargeIndex("world:mundo\r\n"));
  Dictionary first;
  ASSERT_TRUE(Start(first));
  const std::vector<fs::path> images = Images(cache_);
  ASSERT_EQ(images.size(), 1u);
  std::ofstream(images[0], std::ios::binary | std::ios::trunc)
      << test::ImagePlantedFor(index_, LargeIndex("known:mundo\r\n"), true);
  WaitForTheTickAfterItsLastChange(index_);
  GetParam().change(index_);

  DictionaryCache cache(cache_);
  Dictionary d;
  ASSERT_TRUE(cache.Load(d, index_).ok());
  EXPECT_EQ(English(d, U"mundo"), GetParam().trusted ? "known" : "world");
  EXPECT_EQ(cache.ImageWanted(), !GetParam().trusted);
}

INSTANTIATE_TEST_SUITE_P(DictionaryCache, IdentityChange, ::testing::ValuesIn(kIdentityChanges), test::ByName());

// The image a start writes serves the next without the file read, once the
// file's identity is settled.
TEST_F(DictionaryCacheTest, TheImageRecordsTheFilesIdentity) {
  WriteIndex(LargeIndex("house:casa\r\n"));
  WaitForTheTickAfterItsLastChange(index_);
  Dictionary first;
  ASSERT_TRUE(Start(first));
  ASSERT_EQ(Images(cache_).size(), 1u);
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(Images(cache_).front(), bytes).ok());
  struct stat status {};
  ASSERT_EQ(::stat(index_.c_str(), &status), 0);
  const auto nanoseconds = [](const struct timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  Dictionary::ImageSource unread{static_cast<std::uint64_t>(status.st_size),
                                 nanoseconds(status.st_mtim),
                                 0,
                                 false,
                                 true,
                                 status.st_dev,
                                 status.st_ino,
                                 nanoseconds(status.st_ctim)};
  const test::AlignedBytes image(bytes);
  Dictionary d;
  ASSERT_TRUE(d.ReadImage(image.view(), image.words, unread));
  EXPECT_EQ(English(d, U"casa"), "house");
}

struct DamageRow {
  const char* name;
  void (*damage)(const fs::path& image);
};

const DamageRow kDamages[] = {
    {"cut in half", [](const fs::path& image) { fs::resize_file(image, fs::file_size(image) / 2); }},
    {"emptied", [](const fs::path& image) { fs::resize_file(image, 0); }},
    {"a byte changed in the header",
     [](const fs::path& image) {
       std::fstream file(image, std::ios::in | std::ios::out | std::ios::binary);
       file.seekp(3);
       file.put('\x7f');
     }},
    {"a folder instead",
     [](const fs::path& image) {
       fs::remove(image);
       fs::create_directory(image);
     }},
};

class CacheDamage : public DictionaryCacheTest, public ::testing::WithParamInterface<DamageRow> {};

TEST_P(CacheDamage, TheFileIsReadInstead) {
  WriteIndex(LargeIndex("house:casa\r\n"));
  Dictionary first, second;
  EXPECT_TRUE(Start(first));
  ASSERT_EQ(Images(cache_).size(), 1u);
  GetParam().damage(Images(cache_).front());
  EXPECT_TRUE(Start(second));
  EXPECT_EQ(English(second, U"casa"), "house");
}

INSTANTIATE_TEST_SUITE_P(DictionaryCache, CacheDamage, ::testing::ValuesIn(kDamages), test::ByName());

// Four dictionaries: the images of the last three are kept.
TEST_F(DictionaryCacheTest, KeepsTheImagesOfTheLastDictionariesOnly) {
  const std::string bytes = LargeIndex("house:casa\r\n");
  std::vector<fs::path> images;
  for (std::size_t k = 0; k < 4; ++k) {
    index_ = folder_ / ("dictionary" + std::to_string(k));
    WriteIndex(bytes);
    Dictionary d;
    EXPECT_TRUE(Start(d));
    for (const fs::path& image : Images(cache_))
      if (std::find(images.begin(), images.end(), image) == images.end()) images.push_back(image);
    // Written an hour apart, the first the oldest.
    fs::last_write_time(images.back(), fs::file_time_type::clock::now() - std::chrono::hours(10 - k));
  }
  ASSERT_EQ(images.size(), 4u);
  EXPECT_FALSE(fs::exists(images.front()));
  EXPECT_EQ(Images(cache_).size(), 3u);
}

// A writer holds its part's lock until the part is renamed: the next start
// removes parts whose lock is free, whatever their age, and leaves those of
// a writer still at work.
TEST_F(DictionaryCacheTest, PartsLeftByAStoppedWriterGoAtTheNextStart) {
  fs::create_directories(cache_);
  const fs::path left_part = cache_ / "index-0123456789abcdef.image.part-1-2";
  const fs::path busy_part = cache_ / "index-0123456789abcdef.image.part-3-4";
  std::ofstream(left_part) << "half";
  std::ofstream(busy_part) << "half";
  const int writer = ::open(busy_part.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  WriteIndex(LargeIndex("house:casa\r\n"));
  Dictionary d;
  EXPECT_TRUE(Start(d));
  EXPECT_FALSE(fs::exists(left_part));
  EXPECT_TRUE(fs::exists(busy_part));
  ::close(writer);
  EXPECT_FALSE(Start(d));
  EXPECT_FALSE(fs::exists(busy_part)) << "its writer is gone";
}

// One flipped bit anywhere in an image: the image is refused and removed,
// the file is read instead, and the words are right on this start and the
// next (which reads the image written again).
TEST_F(DictionaryCacheTest, AFlippedBitAnywhereGivesNoWrongWord) {
  WriteIndex(LargeIndex("house:casa\r\nhome:hogar\r\n"));
  Dictionary first;
  ASSERT_TRUE(Start(first));
  ASSERT_EQ(Images(cache_).size(), 1u);
  const fs::path image = Images(cache_).front();
  std::string sound;
  ASSERT_TRUE(ReadFileBytes(image, sound).ok());
  const std::u32string words[] = {U"casa", U"hogar", U"spanish7", U"Spanish40000", U"casas", U"spanish4000x", U"xyz"};
  std::string expected;
  for (const std::u32string& word : words) expected += English(first, word) + "|";
  std::mt19937_64 random(29);
  for (int flip = 0; flip < 200; ++flip) {
    std::string damaged = sound;
    const std::size_t bit = random() % (8 * damaged.size());
    damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
    std::ofstream(image, std::ios::binary | std::ios::trunc) << damaged;
    Dictionary d;
    DictionaryCache cache(cache_);
    ASSERT_TRUE(cache.Load(d, index_).ok());
    std::string translated;
    for (const std::u32string& word : words) translated += English(d, word) + "|";
    ASSERT_EQ(translated, expected) << "bit " << bit;
    ASSERT_TRUE(cache.ImageWanted()) << "bit " << bit << " was read";
    ASSERT_FALSE(fs::exists(image)) << "bit " << bit << ": the image that failed stays";
  }
  std::ofstream(image, std::ios::binary) << sound;
  Dictionary again;
  EXPECT_FALSE(Start(again));
  EXPECT_EQ(English(again, U"casa"), "house");
}

TEST_F(DictionaryCacheTest, SmallDictionariesAreNotCached) {
  WriteIndex("house:casa\r\n");
  Dictionary d;
  EXPECT_FALSE(Start(d));
  EXPECT_EQ(English(d, U"casa"), "house");
  EXPECT_FALSE(fs::exists(cache_));
}

TEST_F(DictionaryCacheTest, ACacheThatCannotBeWrittenOnlyCostsTime) {
  WriteIndex(LargeIndex("house:casa\r\n"));
  std::ofstream(folder_ / "file") << "x";
  cache_ = folder_ / "file" / "parlavo";  // under a regular file
  Dictionary first, second;
  EXPECT_TRUE(Start(first));
  EXPECT_TRUE(Start(second));
  EXPECT_EQ(English(second, U"casa"), "house");
}

// Runs on a small file system of its own when the test runner made one
// (tests/ui/with_tiny_disk.sh; see the test list).
TEST_F(DictionaryCacheTest, NoImageIsWrittenWhereItWouldFillTheDisk) {
  const char* disk = std::getenv("PARLAVO_TINY_DISK");
  if (!disk) GTEST_SKIP() << "needs PARLAVO_TINY_DISK";
  cache_ = fs::path(disk) / "cache";
  WriteIndex(LargeIndex("house:casa\r\n"));
  Dictionary first, second;
  EXPECT_TRUE(Start(first));
  EXPECT_TRUE(Start(second));
  EXPECT_EQ(English(second, U"casa"), "house");
  EXPECT_TRUE(Images(cache_).empty());  // not even a part
}

TEST_F(DictionaryCacheTest, FailuresAreThoseOfTheFile) {
  Dictionary d = test::DictionaryOf("cat:gato\r\n");
  DictionaryCache cache(cache_);
  const Status missing = cache.Load(d, folder_ / "none");
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.message(), Dictionary().LoadIndex(folder_ / "none").message());
  EXPECT_FALSE(cache.ImageWanted());
  EXPECT_EQ(English(d, U"gato"), "cat");  // the store keeps what it held
}

TEST_F(DictionaryCacheTest, TheBatchCommandKeepsAndReadsTheImage) {
  WriteIndex(LargeIndex("house:casa\r\n"));
  for (int run = 0; run < 2; ++run) {
    std::istringstream in("Casa spanish5\n");
    std::ostringstream out, err;
    ASSERT_EQ(RunBatchCommand({"--index", index_.string()}, in, out, err, {}, cache_), 0) << err.str();
    EXPECT_EQ(out.str(), "House english5\n");
    EXPECT_EQ(Images(cache_).size(), 1u);
  }
}

struct FolderRow {
  const char* name;
  std::optional<std::string> xdg_cache_home, home;
  const char* folder;
};

const FolderRow kFolders[] = {
    {"the cache home", "/var/cache-home", "/home/ana", "/var/cache-home/parlavo"},
    {"home without it", std::nullopt, "/home/ana", "/home/ana/.cache/parlavo"},
    {"an empty cache home", "", "/home/ana", "/home/ana/.cache/parlavo"},
    {"a relative cache home", "cache", "/home/ana", "/home/ana/.cache/parlavo"},
    {"nowhere", std::nullopt, std::nullopt, ""},
    {"a relative home", std::nullopt, "ana", ""},
};

class CacheFolder : public ::testing::TestWithParam<FolderRow> {};

TEST_P(CacheFolder, FollowsTheBaseDirectories) {
  EXPECT_EQ(DictionaryCache::DefaultFolder(GetParam().xdg_cache_home, GetParam().home), fs::path(GetParam().folder));
}

INSTANTIATE_TEST_SUITE_P(DictionaryCache, CacheFolder, ::testing::ValuesIn(kFolders), test::ByName());

}  // namespace
}  // namespace parlavo
