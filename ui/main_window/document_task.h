#pragma once

// File > Translate Document: a document read, translated in its own kind
// and saved, on a thread of the pool; it stops between blocks when cancelled.
#include <QPromise>
#include <QString>

#include "base/status.h"
#include "session/session.h"
#include "session/translation.h"
#include "ui/platform/file_seams.h"

namespace parlavo {

struct DocumentTaskResult {
  Status status = Status::Ok();
  bool stopped = false;  // nothing was written
  RunFigures figures;    // of the text alone
};

// Reads `source` whole (at most kLargestDocument), translates it as its
// name says it is (a web page, subtitles, else text) and writes the
// translation to `target` at once, or nothing. Progress: the blocks done.
void TranslateDocumentTask(QPromise<DocumentTaskResult>& promise, Session session, const QString& source,
                           const QString& target, const RunChoices& choices, FileSeams* seams);

}  // namespace parlavo
