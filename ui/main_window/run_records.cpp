#include "ui/main_window/run_records.h"

#include <QTextDocument>

namespace parlavo {

RunRecords::RunRecords(QTextDocument* document, RecordedTranslation recorded, const RunChoices& choices)
    : QObject(document), recorded_(std::move(recorded)), choices_(choices) {}

const RunRecords* RunRecords::In(const QTextDocument* document) {
  return document->findChild<const RunRecords*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace parlavo
