#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/status.h"
#include "dictionary/dictionary.h"

namespace parlavo {

// Loads a dictionary through a cache of images: what loading and indexing
// a large `index` make is kept in the cache folder, one image per file, and
// read in place while the image sums to its own checksum and the file is
// unchanged: the same device, inode, size and modification and change times
// (then the file is not read at all), else the same size, time and checksum.
// `index` itself is read, never mapped.
class DictionaryCache {
 public:
  // Files smaller than this build faster than they are worth keeping.
  static constexpr std::size_t kSmallestCachedFile = 1024 * 1024;
  // Images of this many dictionaries stay; the least recently written go.
  static constexpr std::size_t kImagesKept = 3;
  // An image takes about five times its file; it is written only where this
  // many times the file and kRoomLeft besides are free.
  static constexpr std::uintmax_t kImageBytesPerFileByte = 16;
  static constexpr std::uintmax_t kRoomLeft = std::uintmax_t{256} * 1024 * 1024;

  // An empty folder: no cache, every load reads the file.
  explicit DictionaryCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // $XDG_CACHE_HOME/parlavo, else ~/.cache/parlavo; empty without either.
  static std::filesystem::path DefaultFolder(const std::optional<std::string>& xdg_cache_home,
                                             const std::optional<std::string>& home);

  // As Dictionary::LoadIndex, from the file's image when it has a sound one
  // (which holds both directions' indexes).
  Status Load(Dictionary& dictionary, const std::filesystem::path& index, const IndexOptions& options = {});
  // Why the last Load used no cache where one was asked for (its folder is
  // not the user's alone, or the image is another user's); empty when it did.
  const std::string& note() const { return note_; }
  // Why images are not read from or kept in `folder`; empty: they may be.
  static std::string FolderRefusal(const std::filesystem::path& folder);

  // Whether the last Load read the file where an image would serve the next.
  bool ImageWanted() const { return image_wanted_; }
  // Writes the image of what the last Load read; both directions' indexes
  // are built for it. A failure only costs the next start its speed.
  void SaveImage(const Dictionary& dictionary);

 private:
  void RemoveLeftParts() const;
  void RemoveOldImages() const;

  std::filesystem::path folder_;
  std::filesystem::path index_file_;
  std::filesystem::path image_file_;
  Dictionary::ImageSource source_;
  bool image_wanted_ = false;
  std::string note_;
};

}  // namespace parlavo
