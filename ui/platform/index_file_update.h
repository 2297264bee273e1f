#pragma once

#include <QString>
#include <functional>
#include <string>

#include "base/status.h"
#include "dictionary/dictionary.h"

namespace parlavo {

// How an update waits for another's lock: it hears once that it waits, and
// asks now and then whether to give up.
struct LockWait {
  std::function<void()> waiting;
  std::function<bool()> cancelled;
};

// Puts the pending lines (each ending in CR LF) at the top of the dictionary
// file. The old lines are the file's as it is on disk now, not as it was
// loaded, so pairs another Parlavo saved and lines an editor added meanwhile
// stay: a lock file beside the file itself (wherever links lead) makes two
// updates wait for each other, and an editor that saves between the read
// and the replacement has its file read and merged again. The file keeps
// its encoding, and is replaced atomically. On success `written` holds the
// new content, to reload from. It may wait for the lock: run it off the
// window's thread.
Status AddPairsToIndexFile(const QString& path, const std::u32string& pending_block, std::string& written,
                           const LockWait& wait = {});

// For tests: runs `action` once, just before the next update checks that the
// file is still the one it read (as an editor saving then would).
void SetBeforeReplaceForTesting(std::function<void()> action);

}  // namespace parlavo
