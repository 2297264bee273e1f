#pragma once

#include <filesystem>
#include <string>

#include "dictionary/status.h"

namespace parlavo {

// Reads a whole file; the error names the file and the system's reason.
Status ReadFileBytes(const std::filesystem::path& file, std::string& bytes);

}  // namespace parlavo
