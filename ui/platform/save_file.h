#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "base/status.h"

namespace parlavo {

// Replaces the file only once every byte is written and flushed to disk
// (through a temporary file beside it); an existing file keeps its
// permissions. The error names the file and the system's reason.
Status WriteFileAtomically(const QString& path, const QByteArray& bytes);

// For tests: makes the following writes fail once `after_bytes` bytes have
// been written, with `reason`, as a disk that fills up would.
struct WriteFault {
  qint64 after_bytes = 0;
  QString reason;
};
void SetWriteFaultForTesting(std::optional<WriteFault> fault);

}  // namespace parlavo
