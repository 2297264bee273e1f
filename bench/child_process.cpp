/*
 * Runs a program under /usr/bin/time and returns its seconds, peak memory in megabytes and exit
 * status. The program's output goes to `out`, and the memory figure to a file beside it. That file
 * is read only after the child has ended.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace parlavo::bench {

RunFigures RunProgram(const std::filesystem::path& out, const std::vector<std::string>& arguments, bool quiet) {
  const std::string peak_file = out.string() + ".peak";
  std::vector<std::string> copies = {"/usr/bin/time", "-f", "%M", "-o", peak_file};
  copies.insert(copies.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // `argv` points into `copies`, so it is filled only when `copies` is complete.
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // 127 is what a shell gives for a command it cannot find; there is no child to wait for.
  if (spawned != 0) return {0, 0, 127};
  int status = 0;
  waitpid(child, &status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The last line holds the figure (a failed run's status comes first); 0 without /usr/bin/time.
  double kilobytes = 0;
  // Lines that are not all digits are skipped; 20480 kilobytes are returned as 20 megabytes.
  std::ifstream peak(peak_file);
  for (std::string line; std::getline(peak, line);)
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) kilobytes = std::stod(line);
  return {seconds, kilobytes / 1024.0, WEXITSTATUS(status)};
}

}  // namespace parlavo::bench
