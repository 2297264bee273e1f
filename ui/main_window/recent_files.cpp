/*
 * Edits its own copy of the list, matching paths by exact, case-sensitive text, so two spellings
 * of one file both stay.
 */
#include "ui/main_window/recent_files.h"

namespace parlavo {

QStringList WithRecentFile(QStringList files, const QString& path) {
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentFilesShown) files.removeLast();
  return files;
}

}  // namespace parlavo
