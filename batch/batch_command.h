#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/file_identity.h"

namespace parlavo {

// The regular files standard input and output lead to, when they do.
struct StandardFiles {
  std::optional<FileIdentity> input, output;
};

// parlavo-translate: translates a text file or standard input exactly as the
// Translate button does. Without --index, the first of `default_indexes`
// that exists is the dictionary. A large dictionary's built image is kept in
// `cache_folder` (none when empty). Returns the exit status: 0 done,
// 1 failed, 2 usage.
int RunBatchCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
                    const std::vector<std::filesystem::path>& default_indexes = {"index"},
                    const std::filesystem::path& cache_folder = {}, const StandardFiles& standard_files = {});

}  // namespace parlavo
