#pragma once

#include <QString>
#include <functional>
#include <string>

#include "base/status.h"
#include "dictionary/dictionary.h"
#include "dictionary/index_update.h"
#include "ui/platform/file_seams.h"

namespace parlavo {

// How an update waits for another's lock: it hears once that it waits, and
// asks now and then whether to give up.
struct LockWait {
  std::function<void()> waiting;
  std::function<bool()> cancelled;
};

// A change of the dictionary file: its bytes as they are now in, the new
// content (or why not) out.
using IndexRewrite = std::function<IndexUpdate(std::string_view current_file)>;

// Rewrites the dictionary file from what it holds on disk now, not as it was
// loaded, so pairs another Parlavo saved and lines an editor added meanwhile
// stay: a lock file beside the file itself (wherever links lead) makes two
// updates wait for each other, and an editor that saves between the read
// and the replacement has its file read and rewritten again. The file is
// replaced atomically. On success `written` holds the new content, to
// reload from. It may wait for the lock: run it off the window's thread.
Status RewriteIndexFile(const QString& path, const IndexRewrite& rewrite, std::string& written,
                        const LockWait& wait = {}, FileSeams* seams = nullptr);

// The pending lines (each ending in CR LF) put at the top of the file, in
// its encoding.
IndexRewrite AddingPairs(const std::u32string& pending_block);
inline Status AddPairsToIndexFile(const QString& path, const std::u32string& pending_block, std::string& written,
                                  const LockWait& wait = {}, FileSeams* seams = nullptr) {
  return RewriteIndexFile(path, AddingPairs(pending_block), written, wait, seams);
}

}  // namespace parlavo
