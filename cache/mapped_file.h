#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace parlavo {

// A file's bytes mapped read-only into memory: pages are read when touched,
// and pages of the system's file cache are shared instead of copied.
class MappedFile {
 public:
  // nullptr when the file cannot be opened or mapped, or is not a regular file.
  static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }
  // The file's modification time, in nanoseconds.
  std::int64_t modified() const { return modified_; }
  // The user id of the file's owner.
  unsigned owner() const { return owner_; }

 private:
  MappedFile() = default;
  void* address_ = nullptr;
  std::size_t size_ = 0;
  std::int64_t modified_ = 0;
  unsigned owner_ = 0;
};

}  // namespace parlavo
