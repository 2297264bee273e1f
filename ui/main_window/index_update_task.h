#pragma once

// An update of `index` (Improve Dictionary's pairs, a corrected, deleted or
// preferred line), run on a thread of the pool: the window keeps painting
// while it runs, and while it waits for another's lock a dialog says what it
// waits for and lets the user give up.
#include <QString>
#include <QWidget>
#include <string>

#include "base/status.h"
#include "dictionary/dictionary.h"
#include "ui/platform/index_file_update.h"

namespace parlavo {

struct IndexUpdateResult {
  Status status = Status::Ok();
  Status reload = Status::Ok();  // of the dictionary from the bytes written
  Dictionary dictionary;
};

// Returns once the update is done; the user's input waits meanwhile, but for
// the waiting dialog's Cancel.
IndexUpdateResult UpdateIndexFile(QWidget* parent, const QString& path, IndexRewrite rewrite,
                                  FileSeams* seams = nullptr);

}  // namespace parlavo
