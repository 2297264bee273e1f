/*
 * Writes a translation under a temporary name beside its target and renames it into place once it
 * is complete, so a run that fails leaves the target as it was. Open creates the part file and its
 * stream, the caller writes to the stream, and Commit flushes, syncs, closes and renames, in that
 * order. While part_ is not empty, both Failed and the destructor unlink the file it names.
 */
#include "batch/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <random>

namespace parlavo {

OutputFile::~OutputFile() {
  stream_.reset();
  buffer_.reset();
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!part_.empty()) ::unlink(part_.c_str());
}

Status OutputFile::Failed(const std::string& reason) {
  stream_.reset();
  buffer_.reset();
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  if (!part_.empty()) ::unlink(part_.c_str());
  part_.clear();
  return Status::Error("cannot write the translation to \"" + target_.string() + "\": " + reason);
}

Status OutputFile::Open(const std::filesystem::path& target) {
  target_ = target;
  std::error_code error;
  std::filesystem::path file = target;
  if (std::filesystem::is_symlink(file, error)) {
    // The rename must replace the file a link leads to, not the link itself.
    file = std::filesystem::weakly_canonical(file, error);
    if (error) return Failed(error.message());
  }
  struct stat before {};
  const bool existed = ::stat(file.c_str(), &before) == 0;
  if (existed && !S_ISREG(before.st_mode))
    return Failed(S_ISDIR(before.st_mode) ? std::strerror(EISDIR) : "it is not a regular file");
  // Beside the target, so that the rename never crosses file systems.
  std::random_device random;
  for (int attempt = 0; attempt < 16 && descriptor_ < 0; ++attempt) {
    std::filesystem::path part = file;
    part += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(random());
    errno = 0;
    descriptor_ = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor_ >= 0) part_ = part;
    // Only a name already taken is worth another try.
    if (descriptor_ < 0 && errno != EEXIST) break;
  }
  if (descriptor_ < 0) return Failed(std::strerror(errno != 0 ? errno : EEXIST));
  // A file replaced keeps its mode, owner and group where it may.
  if (existed) {
    ::fchmod(descriptor_, before.st_mode & 07777);
    if (::fchown(descriptor_, before.st_uid, before.st_gid) != 0) (void)::fchown(descriptor_, -1, before.st_gid);
  }
  // The stream buffer closes the descriptor it is given, so it gets a copy and descriptor_ stays
  // open for fsync.
  const int copy = ::dup(descriptor_);
  if (copy < 0) return Failed(std::strerror(errno));
  buffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(copy, std::ios::out | std::ios::binary);
  stream_ = std::make_unique<std::ostream>(buffer_.get());
  target_file_ = file;
  return Status::Ok();
}

Status OutputFile::Commit() {
  if (descriptor_ < 0) return Failed("it is not open");
  errno = 0;
  stream_->flush();
  if (!*stream_) return Failed(std::strerror(errno != 0 ? errno : EIO));
  // On the disk before its name is: a crash must not leave a named file
  // whose bytes never reached it.
  if (::fsync(descriptor_) != 0) return Failed(std::strerror(errno));
  stream_.reset();
  buffer_.reset();
  const int descriptor = descriptor_;
  // Cleared before the close, so that Failed does not close the same number again when it reports
  // an error.
  descriptor_ = -1;
  if (::close(descriptor) != 0) return Failed(std::strerror(errno));
  if (::rename(part_.c_str(), target_file_.c_str()) != 0) return Failed(std::strerror(errno));
  // The part name is gone now; the destructor has nothing to unlink.
  part_.clear();
  return Status::Ok();
}

}  // namespace parlavo
