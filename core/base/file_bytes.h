#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

#include "base/status.h"

namespace parlavo {

// Reads a whole file; the error names the file and the system's reason. A
// file longer than `limit` bytes (a device that never ends, a huge sparse
// file) is refused once the limit is passed, before it can take the memory.
Status ReadFileBytes(const std::filesystem::path& file, std::string& bytes,
                     std::size_t limit = std::numeric_limits<std::size_t>::max());

// "256 MB": a limit as the messages give it.
std::string MegabytesText(std::size_t bytes);

}  // namespace parlavo
