#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "base/status.h"
#include "ui/platform/file_seams.h"

namespace parlavo {

// Replaces the file only once every byte is written and flushed to disk
// (through a temporary file beside it); an existing file keeps its
// permissions. The error names the file and the system's reason.
// With `still_current`, the file is replaced only if it returns true just
// before: otherwise nothing changes, `superseded` is set and Ok returned.
Status WriteFileAtomically(const QString& path, const QByteArray& bytes,
                           const std::function<bool()>& still_current = {}, bool* superseded = nullptr,
                           FileSeams* seams = nullptr);

}  // namespace parlavo
