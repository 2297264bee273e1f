#pragma once

// What the run that made a translation box's document did with each word,
// with the choices it ran with: Other Translations, the hover text over a
// marked word and its explanation read them, long after the run and
// whatever the choices are now, without translating again. They belong to
// the document as one of its children, made with it on the run's thread,
// and go wherever it goes (set aside by a run, put back, deleted). The
// texts are kept as the window holds them, and the records placed in them
// when first asked for: the run pays for no copy.
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "session/translation.h"
#include "session/translation_facts.h"

class QTextDocument;

namespace parlavo {

class RunRecords : public QObject {
  Q_OBJECT

 public:
  // `source` and `made` as the run read and wrote them, without the padding.
  RunRecords(QTextDocument* document, QString source, QString made, std::vector<WordRecord> records,
             const RunChoices& choices);

  // The document's, none for one no run made.
  static const RunRecords* In(const QTextDocument* document);

  const RecordedTranslation& recorded() const;
  const RunChoices& choices() const { return choices_; }

 private:
  RunChoices choices_;
  // What the records are placed in, until they are, once asked for.
  mutable QString source_, made_;
  mutable std::vector<WordRecord> records_;
  mutable std::optional<RecordedTranslation> recorded_;
};

}  // namespace parlavo
