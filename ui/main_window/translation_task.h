#pragma once

// One translation of a text box's text, run on a thread of the pool: it
// reports its progress, stops between pieces when cancelled, and gives the
// translation with its figures.
#include <QPromise>
#include <QString>
#include <QTextDocument>
#include <memory>
#include <optional>
#include <vector>

#include "session/session.h"
#include "session/translation.h"
#include "text/text_marks.h"

namespace parlavo {

// A translation's document, made off the window's thread as the run gives
// its pieces (filling a box with a long text would take the window's thread
// a while), living in the window's thread, with the run's records as one
// of its children (run_records.h). Taken by the box that shows it;
// one never taken goes with the last copy of the result.
class TranslationDocument {
 public:
  explicit TranslationDocument(std::unique_ptr<QTextDocument> document) : document_(std::move(document)) {}
  TranslationDocument(const TranslationDocument&) = delete;
  TranslationDocument& operator=(const TranslationDocument&) = delete;
  ~TranslationDocument() {
    if (document_) document_.release()->deleteLater();  // in its own thread, whichever drops it
  }
  // The document, once: the caller owns it.
  QTextDocument* Take() { return document_.release(); }

 private:
  std::unique_ptr<QTextDocument> document_;
};

struct TranslationResult {
  std::shared_ptr<TranslationDocument> translation;  // with the padding after it
  std::size_t words = 0;
  std::size_t unknown = 0;
  std::size_t guessed = 0;
  // The words not found, or found only by a guess, in the translation's
  // UTF-16 positions (as the box counts them).
  std::vector<TextMark> marks;
  // The dictionary and phrases loaded again before the run, when their
  // files changed on disk; why the dictionary could not be.
  std::optional<Session> reloaded;
  Status reload = Status::Ok();
};

// The progress reported, from 0 to kTranslationProgressSteps.
constexpr int kTranslationProgressSteps = 1000;

// `session` is the run's own copy, which shares the store: a reload
// elsewhere while it runs leaves it as it was. What changed on disk is
// loaded again first, here, off the window's thread.
void TranslateText(QPromise<TranslationResult>& promise, Session session, const QString& source,
                   const RunChoices& choices);

}  // namespace parlavo
