#pragma once

#include <QString>
#include <string>

#include "base/status.h"
#include "dictionary/dictionary.h"

namespace parlavo {

// Puts the pending lines (each ending in CR LF) at the top of the dictionary
// file. The old lines are the file's as it is on disk now, not as it was
// loaded, so pairs another Parlavo saved and lines an editor added meanwhile
// stay; a lock file beside it makes two updates wait for each other. The
// file keeps its encoding, and is replaced atomically. On success `written`
// holds the new content, to reload from.
Status AddPairsToIndexFile(const QString& path, const std::u32string& pending_block, std::string& written);

// The same, then `dictionary` is reloaded from the bytes just written, with
// both directions' indexes; `reload` tells how that went.
Status AddPairsAndReload(const QString& path, const std::u32string& pending_block, Dictionary& dictionary,
                         Status& reload);

}  // namespace parlavo
