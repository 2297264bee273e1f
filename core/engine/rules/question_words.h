#pragma once

// The question words into Spanish: in a question, and after a verb that asks
// or knows ("I don't know where she lives"), "where", "when", "what", "how",
// "who", "why" and "which" take their accent ("dónde", "cuándo", "qué",
// "cómo", "quién", "por qué", "cuál"); "what" is "qué", never "lo que";
// "how much" and "how many" are one word agreeing with the noun after them
// ("cuánta agua", "cuántos libros"), "how long" is "cuánto tiempo".
// Reads the words as typed and the classes of the nouns after them;
// rewrites and drops records.
#include <cstddef>
#include <cstdint>

#include "dictionary/word_classes.h"
#include "engine/run_record.h"

namespace parlavo {

// Whether a word, by its FoldedCode, is one of the question words.
bool IsQuestionWord(std::uint64_t code);
// Where the question phrase that begins at `at` ends ("how many books"):
// `at` itself where no question word stands there. Within [at, end).
std::size_t QuestionPhraseEnd(const WordClasses& classes, const RecordBatch& batch, std::size_t at, std::size_t end);
// The phrase [at, phrase_end) written as a question's; its sentence ends
// at `end`.
void AccentQuestionPhrase(const WordClasses& classes, RecordBatch& batch, std::size_t at, std::size_t phrase_end,
                          std::size_t end);
// The question words of batch.records[first, end) that open a question
// within a sentence: after a verb that asks or knows, and before "to",
// which goes ("how to restart" is "cómo reiniciar").
void AccentIndirectQuestions(const WordClasses& classes, RecordBatch& batch, std::size_t first, std::size_t end);

}  // namespace parlavo
