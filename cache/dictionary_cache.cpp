#include "cache/dictionary_cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "base/checksum.h"
#include "base/xdg_folder.h"
#include "cache/file_contents.h"
#include "cache/mapped_file.h"

namespace parlavo {
namespace {

constexpr const char* kPartMark = ".part-";

// One image for each dictionary file, named after its absolute path.
std::string ImageName(const std::filesystem::path& index) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(index, error).lexically_normal();
  char name[40];
  std::snprintf(name, sizeof name, "index-%016llx.image",
                static_cast<unsigned long long>(Checksum(error ? index.string() : absolute.string())));
  return name;
}

// The file itself, read as the session reads its other files.
Status LoadFromFile(Dictionary& dictionary, const std::filesystem::path& index, const IndexOptions& options) {
  std::string bytes;
  if (Status read = ReadRegularFile(index, bytes, Dictionary::kFileSizeLimit); !read.ok()) return read;
  return dictionary.LoadBytes(std::move(bytes), index.string(), options);
}

std::optional<FileState> IdentityOf(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<FileState> identity = FileState::Of(fd);
  ::close(fd);
  return identity;
}

Dictionary::ImageSource SourceOf(const FileContents& file) {
  const FileState& identity = file.identity;
  return {file.bytes.size(), identity.modified, Checksum(file.bytes), true,
          file.settled,      identity.device,   identity.inode,       identity.changed};
}

}  // namespace

std::filesystem::path DictionaryCache::DefaultFolder(const std::optional<std::string>& xdg_cache_home,
                                                     const std::optional<std::string>& home) {
  const std::filesystem::path cache_home = XdgFolder(xdg_cache_home, home, ".cache");
  return cache_home.empty() ? cache_home : cache_home / "parlavo";
}

// A folder others may write could hold an image crafted for this user, or
// have a part swapped for a link into the user's files: it is not used. The
// sticky bit is no help: it keeps others from removing the user's images,
// not from adding their own under a name the user has not written yet.
std::string DictionaryCache::FolderRefusal(const std::filesystem::path& folder) {
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0) return {};  // not there yet: made private when written
  if (!S_ISDIR(status.st_mode)) return "the cache folder \"" + folder.string() + "\" is not a folder";
  if (status.st_uid != ::geteuid()) return "the cache folder \"" + folder.string() + "\" belongs to another user";
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return "others may write into the cache folder \"" + folder.string() + "\"";
  return {};
}

Status DictionaryCache::Load(Dictionary& dictionary, const std::filesystem::path& index, const IndexOptions& options) {
  image_wanted_ = false;
  if (!folder_.empty()) {
    note_ = FolderRefusal(folder_);
    if (!note_.empty()) {
      note_ += ": no image of the dictionary is read or kept there";
      folder_.clear();
    }
  }
  if (folder_.empty()) return LoadFromFile(dictionary, index, options);
  RemoveLeftParts();
  const std::optional<FileState> identity = IdentityOf(index);
  // What is too small, too large or no regular file, LoadFromFile reads or explains.
  if (!identity || identity->size < kSmallestCachedFile || identity->size > Dictionary::kFileSizeLimit)
    return LoadFromFile(dictionary, index, options);
  index_file_ = index;
  image_file_ = folder_ / ImageName(index);
  const auto image = MappedFile::Open(image_file_);
  if (image) {
    // Put there while the folder was open to others, or by root: whoever
    // owns it may also cut it short while it is read.
    if (image->owner() != ::geteuid()) {
      note_ = "the image \"" + image_file_.string() +
              "\" belongs to another user: no image of the dictionary is read or kept there";
      return LoadFromFile(dictionary, index, options);
    }
    // The file as it was when its image was made: its bytes need no reading.
    Dictionary::ImageSource unread{identity->size,  identity->modified, 0, false, true, identity->device,
                                   identity->inode, identity->changed};
    if (dictionary.ReadImage(image->bytes(), image, unread)) return Status::Ok();
  }
  auto file = FileContents::Read(index, kSmallestCachedFile, Dictionary::kFileSizeLimit);
  if (!file) return LoadFromFile(dictionary, index, options);
  source_ = SourceOf(*file);
  if (image) {
    if (dictionary.ReadImage(image->bytes(), image, source_)) return Status::Ok();
    // Stale or damaged: it would only be summed and refused again.
    std::error_code ignored;
    std::filesystem::remove(image_file_, ignored);
  }
  Status load = dictionary.LoadBytes(std::move(file->bytes), index.string(), options);
  image_wanted_ = load.ok();
  return load;
}

void DictionaryCache::SaveImage(const Dictionary& dictionary) {
  if (!image_wanted_) return;
  image_wanted_ = false;
  std::error_code error;
  if (std::filesystem::create_directories(folder_, error))
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);  // as the cache's base folder
  if (error) return;
  // A cache must never be what fills a disk: the image is written only
  // where far more room than it can take is free.
  const std::filesystem::space_info room = std::filesystem::space(folder_, error);
  if (error || room.available < kImageBytesPerFileByte * source_.size + kRoomLeft) return;
  // Nor what a file-size limit ends the process for (SIGXFSZ).
  if (struct rlimit limit{}; ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                             limit.rlim_cur < kImageBytesPerFileByte * source_.size)
    return;
  if (!FolderRefusal(folder_).empty()) return;
  // A file changed in the clock tick it was read in may have changed again
  // since, keeping its identity: read once more, it settles it now the
  // tick has passed (or the image serves its bytes alone).
  if (!source_.identified)
    if (const auto again = FileContents::Read(index_file_, kSmallestCachedFile, Dictionary::kFileSizeLimit);
        again && again->settled) {
      const Dictionary::ImageSource settled = SourceOf(*again);
      if (settled.size == source_.size && settled.modified == source_.modified && settled.checksum == source_.checksum)
        source_ = settled;
    }
  // Written aside and renamed over: a reader sees the old image or the new
  // one, never a part of one. The part is locked while it is written, so
  // that the next start knows a part whose lock is free was left behind.
  std::filesystem::path part = image_file_;
  part += kPartMark + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}());
  const int lock = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock < 0) return;
  bool written = ::flock(lock, LOCK_EX | LOCK_NB) == 0;
  if (written) {
    // Through the descriptor the part was made with, never its name again:
    // a name swapped for a link meanwhile leads nowhere. The copy it takes
    // shares the lock.
    const int copy = ::dup(lock);
    written = copy >= 0;
    if (written) {
      __gnu_cxx::stdio_filebuf<char> file(copy, std::ios::out | std::ios::binary);
      std::ostream out(&file);
      dictionary.WriteImage(out, source_);
      out.flush();
      written = static_cast<bool>(out);  // a full disk or a file-size limit (EFBIG): no image this time
    }
    // On the disk before its name is: a crash must not leave a named image
    // whose pages never reached it.
    written = written && ::fsync(lock) == 0;
  }
  if (written) std::filesystem::rename(part, image_file_, error);
  if (!written || error) std::filesystem::remove(part, error);
  ::close(lock);
  if (written) RemoveOldImages();
}

// Parts whose writer stopped (killed, or its machine down) go at once: a
// writer holds its part's lock until it renames it.
void DictionaryCache::RemoveLeftParts() const {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("index-") || name.find(kPartMark) == std::string::npos) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) std::filesystem::remove(entry.path(), error);
    ::close(fd);
  }
}

// Each image is many times the size of its file: only the most recently
// written ones stay.
void DictionaryCache::RemoveOldImages() const {
  std::error_code error;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> images;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("index-") || !name.ends_with(".image")) continue;
    const auto written = entry.last_write_time(error);
    if (!error) images.emplace_back(written, entry.path());
  }
  if (images.size() <= kImagesKept) return;
  std::sort(images.begin(), images.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = kImagesKept; i < images.size(); ++i)
    if (images[i].second != image_file_) std::filesystem::remove(images[i].second, error);
}

}  // namespace parlavo
