#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace parlavo {

// Which file an open descriptor leads to, when it is a regular file: two
// names, links or descriptors of one file have the same identity.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;

  static std::optional<FileIdentity> Of(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
  }
  // The regular file a name leads to, through its links.
  static std::optional<FileIdentity> Of(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
  }
};

}  // namespace parlavo
