#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace parlavo::bench {

struct RunFigures {
  double seconds;
  double peak_megabytes;
  int exit_status;
};

// Runs a program with its output to a file; its time and peak memory. The
// peak comes from GNU time (Debian's package time), whose small process
// starts the program: a child of a large process would be charged with that
// process's pages (Linux carries the peak across fork and exec).
RunFigures RunProgram(const std::filesystem::path& out, const std::vector<std::string>& arguments, bool quiet = false);

}  // namespace parlavo::bench
