#pragma once

// One translation of a text box's text, run on a thread of the pool: it
// reports its progress, stops between pieces when cancelled, and gives the
// translation with its figures.
#include <QPromise>
#include <QString>

#include "session/session.h"
#include "session/text_run.h"

namespace parlavo {

struct TranslationResult {
  QString translation;
  std::size_t words = 0;
  std::size_t unknown = 0;
};

// The progress reported, from 0 to kTranslationProgressSteps.
constexpr int kTranslationProgressSteps = 1000;

// `session` is the run's own copy, which shares the store: a reload while
// it runs leaves it as it was.
void TranslateText(QPromise<TranslationResult>& promise, const Session& session, const QString& source,
                   const RunChoices& choices);

}  // namespace parlavo
