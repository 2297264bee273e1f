#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace parlavo {

// A write that fails once `after_bytes` bytes have been written, with
// `reason`, as a disk that fills up would.
struct WriteFault {
  qint64 after_bytes = 0;
  QString reason;
};

// Where tests step into the writing of files; the program leaves them empty.
struct FileSeams {
  std::optional<WriteFault> write_fault;  // every write fails so
  // Runs once, just before a dictionary update checks that its file is still
  // the one it read (as an editor saving then would).
  std::function<void()> before_replace;
  int synced_writes = 0;  // new files whose bytes reached the disk
};

}  // namespace parlavo
