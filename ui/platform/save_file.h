#pragma once

#include <QByteArray>
#include <QString>

#include "dictionary/status.h"

namespace parlavo {

// Replaces the file only once every byte is written (through a temporary
// file beside it); an existing file keeps its permissions. The error names
// the file and the system's reason.
Status WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace parlavo
