#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/checksum.h"
#include "base/file_bytes.h"
#include "dictionary/dictionary.h"
#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo::test {

inline std::u32string U32(std::string_view utf8_text) { return utf8::Decode(utf8_text); }
inline std::string U8(std::u32string_view text) { return utf8::Encode(text); }
inline std::string Cp1252(std::string_view utf8_text) { return cp1252::Encode(U32(utf8_text)).bytes; }

// A dictionary from file content written in UTF-8 here and stored as Windows-1252.
// A hash key fixed by a seed, so that a failing case replays exactly.
inline IndexOptions FixedHashKey(std::uint64_t seed = 1) {
  IndexOptions options;
  options.hash_key =
      HashKey{0x243F6A8885A308D3ull ^ seed, (0x9E3779B97F4A7C15ull * (seed + 1)) | 1u, 0x13198A2E03707344ull};
  return options;
}

inline Dictionary DictionaryOf(std::string_view utf8_content) {
  Dictionary dictionary;
  const Status status = dictionary.LoadBytes(Cp1252(utf8_content), Dictionary::kFileName, FixedHashKey());
  if (!status.ok()) throw std::runtime_error(status.message());
  return dictionary;
}

// Bytes in 8-byte aligned memory, as a mapped image is; `words` keeps them.
struct AlignedBytes {
  explicit AlignedBytes(std::string_view bytes)
      : words(std::make_shared<std::vector<std::uint64_t>>((bytes.size() + 7) / 8)), size(bytes.size()) {
    if (!bytes.empty()) std::memcpy(words->data(), bytes.data(), bytes.size());
  }
  std::string_view view() const { return {reinterpret_cast<const char*>(words->data()), size}; }
  std::shared_ptr<std::vector<std::uint64_t>> words;
  std::size_t size;
};

// Where an image's checksum lies (after the header's thirteen numbers), and
// what it sums: all the rest. A test that crafts an image seals it again, so
// that the checks past the checksum are what it reaches.
constexpr std::size_t kImageChecksumAt = 13 * 8;
inline void ResealImage(std::string& image) {
  ChecksumStream sum;
  sum.Add(std::string_view(image).substr(0, kImageChecksumAt));
  sum.Add(std::string_view(image).substr(kImageChecksumAt + 8));
  const std::uint64_t sealed = sum.Sum();
  std::memcpy(image.data() + kImageChecksumAt, &sealed, sizeof sealed);
}

// The dictionary as the next start reads it: written to an image and read
// back in place.
inline Dictionary ThroughImage(const Dictionary& built, const Dictionary::ImageSource& source = {}) {
  std::ostringstream out;
  built.WriteImage(out, source);
  const AlignedBytes image(out.str());
  Dictionary read;
  if (!read.ReadImage(image.view(), image.words, source)) throw std::runtime_error("the image was not read back");
  return read;
}

// An image of the pairs in `bytes` made for `index` as it is now (its size,
// time and checksum), as another user who could write into a cache folder
// would plant it there: read for the file, it gives the planted words.
// Made for the file's identity instead, it records the planted bytes'
// checksum: only the identity can make it serve the file.
inline std::string ImagePlantedFor(const std::filesystem::path& index, const std::string& bytes,
                                   bool for_identity = false) {
  struct stat status {};
  std::string contents;
  if (::stat(index.c_str(), &status) != 0 || !ReadFileBytes(index, contents).ok())
    throw std::runtime_error("cannot read " + index.string());
  Dictionary planted;
  if (!planted.LoadBytes(bytes, "planted").ok()) throw std::runtime_error("no pairs to plant");
  const auto nanoseconds = [](const struct timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; };
  Dictionary::ImageSource source{contents.size(), nanoseconds(status.st_mtim), Checksum(contents)};
  if (for_identity) {
    source.checksum = Checksum(bytes);
    source.identified = true;
    source.device = status.st_dev;
    source.inode = status.st_ino;
    source.changed = nanoseconds(status.st_ctim);
  }
  std::ostringstream image;
  planted.WriteImage(image, source);
  return image.str();
}

// A folder of its own for one test, removed with everything in it at the
// end: tests that run side by side never share a file.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "parlavo-test-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// What may stand where a dictionary's side file (`index`, `phrases`,
// `word-classes`) is looked for, that cannot be read as one.
enum class Unreadable { Folder, Fifo, Huge, Device, DanglingLink, NotUtf8 };
inline void PlantUnreadable(const std::filesystem::path& file, Unreadable kind) {
  std::filesystem::remove_all(file);
  switch (kind) {
    case Unreadable::Folder:
      std::filesystem::create_directory(file);
      break;
    case Unreadable::Fifo:
      if (::mkfifo(file.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
      break;
    case Unreadable::Huge:  // holes: no disk space used
      std::ofstream(file, std::ios::binary).close();
      std::filesystem::resize_file(file, std::uintmax_t{17} * 1024 * 1024);
      break;
    case Unreadable::Device:
      std::filesystem::create_symlink("/dev/zero", file);
      break;
    case Unreadable::DanglingLink:
      std::filesystem::create_symlink(file.parent_path() / "gone", file);
      break;
    case Unreadable::NotUtf8:
      std::ofstream(file, std::ios::binary) << "es canci\xF3n n f sg\nen song n\n";
      break;
  }
}

}  // namespace parlavo::test
