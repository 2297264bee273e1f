/*
 * Keeps a run's texts and records with the document it made, and builds their placed form on the
 * first request.
 */
#include "ui/main_window/run_records.h"

#include <QTextDocument>

namespace parlavo {

RunRecords::RunRecords(QTextDocument* document, QString source, QString made, std::vector<WordRecord> records,
                       const RunChoices& choices)
    : QObject(document),
      choices_(choices),
      source_(std::move(source)),
      made_(std::move(made)),
      records_(std::move(records)) {}

const RecordedTranslation& RunRecords::recorded() const {
  if (!recorded_) {
    recorded_.emplace(source_.toStdU32String(), choices_.keep_punctuation, made_.toStdU32String(), std::move(records_));
    // The records are given away above and the texts dropped here, so this branch can run only
    // once for an object.
    source_.clear();
    made_.clear();
  }
  return *recorded_;
}

const RunRecords* RunRecords::In(const QTextDocument* document) {
  return document->findChild<const RunRecords*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace parlavo
