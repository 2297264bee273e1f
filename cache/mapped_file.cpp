#include "cache/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parlavo {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  std::shared_ptr<MappedFile> mapped(new MappedFile);
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    mapped->size_ = static_cast<std::size_t>(status.st_size);
    mapped->modified_ = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
    if (mapped->size_ > 0) {
      void* address = ::mmap(nullptr, mapped->size_, PROT_READ, MAP_PRIVATE, fd, 0);
      if (address != MAP_FAILED) mapped->address_ = address;
    }
  }
  ::close(fd);
  if (mapped->size_ > 0 && mapped->address_ == nullptr) return nullptr;
  if (!S_ISREG(status.st_mode)) return nullptr;
  return mapped;
}

MappedFile::~MappedFile() {
  if (address_) ::munmap(address_, size_);
}

}  // namespace parlavo
