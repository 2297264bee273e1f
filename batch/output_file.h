#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "base/status.h"

namespace parlavo {

// The file -o names, replaced whole or not at all: the translation is
// written to a new file beside it, which takes the old file's name only
// once every byte of it is on the disk. Until then the old file (or none)
// stays as it was, and a run that fails leaves no new file behind (one a
// signal ends may leave the new file, TARGET.part-PID-N).
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();  // the new file goes unless it was committed

  // Makes the new file in the target's folder; the error names the target
  // and the system's reason. A target that is a link is replaced where it
  // leads, so the link stays.
  Status Open(const std::filesystem::path& target);
  // Where the translation is written meanwhile.
  std::ostream& stream() { return *stream_; }
  // Flushed, synced, renamed over the target: false with the reason, and the
  // new file removed, when any of it fails.
  Status Commit();

 private:
  Status Failed(const std::string& reason);

  std::filesystem::path target_, target_file_, part_;
  int descriptor_ = -1;
  std::unique_ptr<std::streambuf> buffer_;
  std::unique_ptr<std::ostream> stream_;
};

}  // namespace parlavo
