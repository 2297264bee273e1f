/*
 * Finds question words by the typed English and overwrites their Spanish translations in the
 * batch. QuestionPhraseEnd measures a phrase, AccentQuestionPhrase rewrites it, and
 * AccentIndirectQuestions looks for questions inside a sentence and calls the two in that order;
 * ApplyQuestions does the same for direct ones. A word that goes keeps its record with an empty
 * value, so indexes into the batch hold throughout.
 */
#include "engine/rules/question_words.h"

#include <string_view>

#include "engine/rules/questions.h"
#include "engine/rules/rule_text.h"

namespace parlavo {

using rules::Code;
using rules::FoldedCode;
using rules::InCaseOf;
using rules::SameFolded;

namespace {

// Read from the typed word, not its translation, so a record already rewritten or dropped still
// tests the same.
std::uint64_t CodeAt(const RecordBatch& batch, std::size_t r) { return FoldedCode(batch.records[r].word.typed); }

// No mark and no line end after the record: a phrase goes on past it.
bool Open(const RunRecord& record) { return !record.line_end && record.after.empty(); }

// What "how" asks of with the word after it: an amount, a time, a distance.
bool IsDegree(std::uint64_t code) {
  return code == Code(U"much") || code == Code(U"many") || code == Code(U"long") || code == Code(U"far") ||
         code == Code(U"often");
}

// The verbs after which a question word opens a question within the sentence.
bool AsksOrKnows(std::u32string_view typed) {
  // "sure" and "idea" stand among the verbs for "not sure where" and "no idea how". Forms are
  // matched whole: one not listed, such as "asking", opens nothing.
  static constexpr std::u32string_view kVerbs[] = {
      U"know",      U"knows",      U"knew",        U"ask",        U"asks",     U"asked",     U"wonder",
      U"wonders",   U"wondered",   U"tell",        U"tells",      U"told",     U"explain",   U"explains",
      U"explained", U"understand", U"understands", U"understood", U"remember", U"remembers", U"remembered",
      U"forget",    U"forgets",    U"forgot",      U"decide",     U"decided",  U"sure",      U"idea",
      U"show",      U"shows",      U"showed",      U"learn",      U"learned"};
  for (const std::u32string_view verb : kVerbs)
    if (SameFolded(typed, verb)) return true;
  return false;
}

bool IsObjectPronoun(std::uint64_t code) {
  return code == Code(U"me") || code == Code(U"you") || code == Code(U"him") || code == Code(U"her") ||
         code == Code(U"us") || code == Code(U"them");
}

// The separator goes with the value, or a space would stay where the word was. Marks held in the
// record's `before` and `after` are kept.
void Drop(RecordBatch& batch, RunRecord& record) {
  batch.SetValue(record, U"");
  record.separator = Separator::None;
}

}  // namespace

bool IsQuestionWord(std::uint64_t code) {
  switch (code) {
    case Code(U"what"):
    case Code(U"where"):
    case Code(U"when"):
    case Code(U"why"):
    case Code(U"how"):
    case Code(U"who"):
    case Code(U"whom"):
    case Code(U"which"):
    case Code(U"whose"):
      return true;
    default:
      return false;
  }
}

// For "how many books do", `next` moves past "how", "many" and "books" and stops at "do", so the
// result is at + 3. One noun at most is taken, and only directly after the question word or its
// degree: an adjective between them ends the phrase.
std::size_t QuestionPhraseEnd(const WordClasses& classes, const RecordBatch& batch, std::size_t at, std::size_t end) {
  if (at >= end) return at;
  const std::uint64_t code = CodeAt(batch, at);
  if (!IsQuestionWord(code)) return at;
  std::size_t next = at + 1;
  if (next == end || !Open(batch.records[at])) return next;
  bool takes_noun = code == Code(U"what") || code == Code(U"which") || code == Code(U"whose");
  if (code == Code(U"how")) {
    const std::uint64_t degree = CodeAt(batch, next);
    if (!IsDegree(degree)) return next;
    // `next` now stands past the degree word, so the record before it is the one whose marks are
    // tested.
    if (++next == end || !Open(batch.records[next - 1])) return next;
    takes_noun = degree == Code(U"much") || degree == Code(U"many");
  }
  // "what time", "how many books"; an auxiliary after it is the question's verb.
  const RunRecord& noun = batch.records[next];
  if (takes_noun && classes.Of(Direction::EnglishToSpanish, noun.word.typed) == WordClasses::Kind::Noun &&
      !IsAuxiliary(FoldedCode(noun.word.typed)))
    ++next;
  return next;
}

void AccentQuestionPhrase(const WordClasses& classes, RecordBatch& batch, std::size_t at, std::size_t phrase_end,
                          std::size_t end) {
  // QuestionPhraseEnd returns `at` where no question word stands; there is nothing to write then.
  if (phrase_end <= at) return;
  RunRecord& word = batch.records[at];
  // The old translation is kept for its case, which the new text takes over through InCaseOf.
  const std::u32string_view value = batch.Value(word);
  std::u32string_view accented;
  switch (CodeAt(batch, at)) {
    case Code(U"where"):
      accented = U"dónde";
      break;
    case Code(U"when"):
      accented = U"cuándo";
      break;
    case Code(U"why"):
      accented = U"por qué";
      break;
    case Code(U"what"):
      accented = U"qué";
      break;
    case Code(U"which"):  // "which one" is "cuál", "which bus" "qué autobús"
      accented = phrase_end > at + 1 ? U"qué" : U"cuál";
      break;
    case Code(U"whose"):
      accented = U"de quién";
      break;
    case Code(U"who"):
    case Code(U"whom"): {
      // "who are they" asks of more than one; "you" is usted, one.
      const bool plural = at + 2 < end &&
                          (CodeAt(batch, at + 1) == Code(U"are") || CodeAt(batch, at + 1) == Code(U"were")) &&
                          CodeAt(batch, at + 2) != Code(U"you");
      accented = plural ? U"quiénes" : U"quién";
      break;
    }
    case Code(U"how"): {
      // The branches below read the record at at + 1 as a degree word, so `phrase_end` must come
      // from QuestionPhraseEnd, which passes "how" only for one.
      if (phrase_end == at + 1) {
        accented = U"cómo";
        break;
      }
      // The degree's word takes the phrase, "how" goes: the marks after it stay.
      RunRecord& degree = batch.records[at + 1];
      const std::uint64_t code = CodeAt(batch, at + 1);
      std::u32string_view phrase;
      if (code == Code(U"much") || code == Code(U"many")) {
        bool feminine = false, plural = code == Code(U"many");
        if (phrase_end > at + 2)
          if (const auto noun = classes.SpanishNoun(batch.Value(batch.records[at + 2]))) {
            feminine = noun->feminine;
            plural = noun->plural;
          }
        phrase = plural ? (feminine ? U"cuántas" : U"cuántos") : (feminine ? U"cuánta" : U"cuánto");
      } else if (code == Code(U"long")) {
        phrase = U"cuánto tiempo";
      } else if (code == Code(U"far")) {
        phrase = U"a qué distancia";
      } else {
        // Only "often" is left of the words IsDegree accepts.
        phrase = U"con qué frecuencia";
      }
      // The case comes from "how", which opened the phrase, not from the degree word it is written
      // on.
      batch.SetValue(degree, InCaseOf(phrase, value));
      Drop(batch, word);
      return;
    }
    default:
      return;
  }
  batch.SetValue(word, InCaseOf(accented, value));
}

void AccentIndirectQuestions(const WordClasses& classes, RecordBatch& batch, std::size_t first, std::size_t end) {
  // Starts one past `first`, since the tests read the record before the question word.
  for (std::size_t r = first + 1; r < end; ++r) {
    const std::uint64_t code = CodeAt(batch, r);
    if (!IsQuestionWord(code)) continue;
    const RunRecord& before = batch.records[r - 1];
    bool opens = false;
    if (Open(before)) {
      if (AsksOrKnows(before.word.typed)) {
        // The pronoun must have a record before it in the sentence, or r - 2 would fall outside
        // the range.
        opens = true;
      } else if (IsObjectPronoun(FoldedCode(before.word.typed)) && r - 1 > first) {  // "tell me where"
        const RunRecord& verb = batch.records[r - 2];
        opens = Open(verb) && AsksOrKnows(verb.word.typed);
      }
    }
    // "to" right after the question word is enough, whatever stands before it; "how much to" does
    // not count, as "much" comes between.
    const bool how_to = r + 1 < end && Open(batch.records[r]) && CodeAt(batch, r + 1) == Code(U"to");
    if (!opens && !how_to) continue;
    AccentQuestionPhrase(classes, batch, r, QuestionPhraseEnd(classes, batch, r, end), end);
    if (!how_to) continue;
    // "how to restart" is "cómo reiniciar", "what to do" "qué hacer": the
    // "to" goes, alone or first in its phrase.
    RunRecord& to = batch.records[r + 1];
    const std::u32string_view value = batch.Value(to);
    // With "para reiniciar", `to_end` is 4 and the first 5 characters go, leaving "reiniciar". A
    // value that is one word, or already empty, drops the whole record, and the verb in the next
    // one follows the question word.
    const std::size_t to_end = rules::WordEnd(value, 0);
    if (to_end == value.size())
      Drop(batch, to);
    else if (to_end > 0 && value[to_end] == U' ')
      batch.ReplaceInValue(to, 0, to_end + 1, U"");
  }
}

}  // namespace parlavo
