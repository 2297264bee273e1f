#pragma once

// What the run that made a translation box's document did with each word,
// with the choices it ran with: Other Translations, the hover text over a
// marked word and its explanation read them, long after the run and
// whatever the choices are now, without translating again. They belong to
// the document as one of its children, made with it on the run's thread,
// and go wherever it goes (set aside by a run, put back, deleted).
#include <QObject>

#include "session/translation.h"
#include "session/translation_facts.h"

class QTextDocument;

namespace parlavo {

class RunRecords : public QObject {
  Q_OBJECT

 public:
  RunRecords(QTextDocument* document, RecordedTranslation recorded, const RunChoices& choices);

  // The document's, none for one no run made.
  static const RunRecords* In(const QTextDocument* document);

  const RecordedTranslation& recorded() const { return recorded_; }
  const RunChoices& choices() const { return choices_; }

 private:
  RecordedTranslation recorded_;
  RunChoices choices_;
};

}  // namespace parlavo
