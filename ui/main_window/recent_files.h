#pragma once

#include <QStringList>

namespace parlavo {

inline constexpr int kRecentFilesShown = 5;

// The recent files, newest first, with `path` put first once and the oldest
// dropped past the number shown.
QStringList WithRecentFile(QStringList files, const QString& path);

}  // namespace parlavo
