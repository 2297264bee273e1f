#pragma once

#include <QString>
#include <string>

#include "dictionary/status.h"

namespace parlavo {

// Puts the pending lines (each ending in CR LF) at the top of the dictionary
// file. The old lines are the file's as it is on disk now, not as it was
// loaded, so pairs another Parlavo saved and lines an editor added meanwhile
// stay; a lock file beside it makes two updates wait for each other. The
// file keeps its encoding, and is replaced atomically. On success `written`
// holds the new content, to reload from.
Status AddPairsToIndexFile(const QString& path, const std::u32string& pending_block, int increase,
                           std::string& written);

}  // namespace parlavo
