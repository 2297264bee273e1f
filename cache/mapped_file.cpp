#include "cache/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parlavo {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file) {
  // Without blocking: a FIFO put in a file's place would hold open() until
  // a writer came, if ever. It is then refused as no regular file.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return nullptr;
  struct stat status {};
  void* address = nullptr;  // an empty file has no mapping
  const bool opened = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                      (status.st_size == 0 || (address = ::mmap(nullptr, static_cast<std::size_t>(status.st_size),
                                                                PROT_READ, MAP_PRIVATE, fd, 0)) != MAP_FAILED);
  ::close(fd);  // a mapping outlives its descriptor
  if (!opened) return nullptr;
  std::shared_ptr<MappedFile> mapped(new MappedFile);
  mapped->address_ = address;
  mapped->size_ = static_cast<std::size_t>(status.st_size);
  mapped->modified_ = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
  mapped->owner_ = status.st_uid;
  return mapped;
}

MappedFile::~MappedFile() {
  if (address_) ::munmap(address_, size_);
}

}  // namespace parlavo
