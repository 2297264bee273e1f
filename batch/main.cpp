#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/xdg_folder.h"
#include "batch/batch_command.h"
#include "cache/dictionary_cache.h"
#include "session/default_files.h"

namespace {

// The default dictionary installed beside this program (see the install rules).
std::filesystem::path InstalledDefault() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return program.parent_path() / PARLAVO_DATA_FROM_BIN / "index";
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // A file-size limit below an image's size fails its write (EFBIG) instead
  // of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const parlavo::IndexSearch search{parlavo::Environment("XDG_DATA_HOME"), parlavo::Environment("HOME"),
                                    InstalledDefault()};
  const parlavo::StandardFiles standard_files{parlavo::FileIdentity::Of(STDIN_FILENO),
                                              parlavo::FileIdentity::Of(STDOUT_FILENO)};
  return parlavo::RunBatchCommand(
      arguments, std::cin, std::cout, std::cerr, parlavo::DefaultIndexCandidates(search),
      parlavo::DictionaryCache::DefaultFolder(parlavo::Environment("XDG_CACHE_HOME"), search.home), standard_files);
}
