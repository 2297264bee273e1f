#include "engine/rules/sentence_rules.h"

#include "engine/rules/capitals.h"
#include "engine/rules/english_clauses.h"
#include "engine/rules/english_sentence.h"
#include "engine/rules/object_pronouns.h"
#include "engine/rules/question_marks.h"
#include "engine/rules/questions.h"
#include "engine/rules/senses.h"
#include "engine/rules/spanish_verb_phrases.h"

namespace parlavo {

bool EndsSentence(const RunRecord& record, bool mark_ended) {
  if (record.line_end || mark_ended) return true;
  for (const char32_t c : record.after)
    if (c == U'.' || c == U'?' || c == U'!') return true;
  return false;
}

void ApplySentenceRules(const RunOptions& options, Direction direction, RecordBatch& batch, std::size_t first,
                        std::size_t end) {
  // The words' senses first: the rules of grammar then read the words the sentence needs.
  ChooseSenses(options, direction, batch, first, end);
  if (direction == Direction::SpanishToEnglish) {
    // hay, tener, the verbs of liking and the clitics first: they give a
    // clause its verb and its "no", which the clause's do and not then read.
    ApplySpanishVerbPhrases(options, batch, first, end);
    // Before the opening marks go: a ¿ tells where a question's clause begins.
    ShapeEnglishClauses(options, batch, first, end);
  } else {
    // be, have and the little words before a noun phrase first: "Is there"
    // is "Hay" before the question's rules read its auxiliary.
    ApplyEnglishSentence(options, batch, first, end);
    // Before the opening mark, which goes on the first word written.
    ApplyQuestions(options, batch, first, end);
    PlaceObjectPronouns(options, batch, first, end);
  }
  if (options.keep_punctuation) MarkQuestion(direction, batch, first, end);
  // Last: the words are in their places.
  MendCapitals(direction, batch, first, end);
}

}  // namespace parlavo
