#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/direction.h"
#include "dictionary/prepared_word.h"
#include "engine/rules/sentence_rules.h"
#include "engine/rules/unit_rules.h"
#include "engine/run_options.h"
#include "engine/run_record.h"
#include "engine/word_record.h"
#include "engine/words/clean_text.h"
#include "engine/words/run_tags.h"
#include "engine/words/word_scratch.h"
#include "engine/words/word_shape.h"

namespace parlavo {

struct WordAhead;
enum class Tense;

// A translation run over a text that comes in pieces, in bounded memory:
// its output, pieces and unknown words are those of the tests' plain
// TranslationRun (tests/reference) over the whole text, wherever the pieces
// are cut. Only a word that spans two
// pieces is held back until it is complete.
class StreamedRun {
 public:
  // The run keeps its own copy of the dictionary, which shares the store:
  // a reload while it runs cannot touch what it reads.
  StreamedRun(const Dictionary& dictionary, Direction direction, LineBreaks breaks = LineBreaks::CrLf,
              const RunOptions& options = {})
      : dictionary_(dictionary),
        index_(dictionary_.Index(direction)),
        direction_(direction),
        breaks_(breaks),
        options_(options) {
    Restart();
  }
  StreamedRun(const StreamedRun&) = delete;
  StreamedRun& operator=(const StreamedRun&) = delete;

  // A new text, in the memory the last one left.
  void Restart();
  // Before the first piece: the text is a later part of a longer one, cut
  // just after a line break. A line feed that opens it then ends a word, as
  // it does within the longer text.
  void ContinueAfterLineBreak() {
    before_ = U'\n';
    position_ = 1;
    continued_ = 1;
  }

  // What the run does with each word goes to `records` (word_record.h), its
  // place in the whole output moved on by `offset` and its place in the
  // whole text by `source_offset`; none: nothing is kept.
  void KeepRecords(std::vector<WordRecord>* records, std::uint64_t offset = 0, std::uint64_t source_offset = 0) {
    records_ = records;
    record_offset_ = offset;
    source_offset_ = source_offset;
    batch_.Clear(records != nullptr);
  }

  // Appends to `output` the translation of every word the piece completes.
  void Feed(std::u32string_view piece, std::u32string& output);
  // The end of the text: the translation ends as the text ends.
  void Finish(std::u32string& output);

  // The words of the text as the statistics count them, once it is finished.
  std::size_t WordCount() const;
  // The pieces read, the padding's empty words included (as TranslationRun counts them).
  std::size_t pieces() const { return pieces_; }
  std::size_t UnknownCount() const { return unknown_count_; }
  // Found only by a guess: counted as found (Finding).
  std::size_t GuessedCount() const { return guessed_count_; }
  std::size_t HeldBack() const { return pending_.size(); }
  // The characters of cleaned text fed so far, those held back included:
  // where the next piece's text begins in the records' places.
  std::size_t CleanedLength() const { return position_ - continued_; }

 private:
  struct PieceWord {
    RunWord word;  // split
    bool line_end = false;
    bool mark_after = false;      // with phrases or word order: a mark was removed before the next word
    std::size_t start = 0;        // in text_
    bool sentence_after = false;  // the mark removed ended a sentence
  };
  void Take(std::u32string_view piece, bool finishing, std::u32string& output);
  // The words stage and the rules, into batch_: translates words from the
  // first up to `ready` (a phrase, a pair or an article and what follows it
  // may take a few beyond it); returns the first word not translated.
  // The writer writes the records as they are done, into `output`.
  std::size_t TranslateWords(std::size_t ready, bool finishing, std::u32string& output, const RecordSink* sink);
  // The batch's first `count` records are written and go.
  void Write(std::size_t count, std::u32string& output, const RecordSink* sink);
  // The words from i on as one unit: a phrase, a little word, an article
  // and what follows it, a pair, or a word. Returns how many it took; 0:
  // it waits for the words that follow it.
  std::size_t TranslateUnit(std::size_t i, std::size_t ready, bool finishing);
  // Each returns how many words it took: a phrase (0 for none), a word or
  // the two or three that change places.
  std::size_t TranslatePhraseAt(std::size_t i);
  std::size_t TranslatePairOrOne(std::size_t i);
  // Word i looked up into a record of its own.
  RunRecord& TranslateOne(std::size_t i);
  WordAhead Ahead(std::size_t i) const;
  PreparedWord& Slot(std::size_t i) { return prepared_[i % prepared_.size()]; }
  WordClasses::Kind KindOf(std::size_t i);
  // Gives the tagger the words of words_ it has not had; returns the first
  // word whose tag is not yet known (words_.size(): none).
  std::size_t TagWords(bool finishing);
  // Gives the record's WordRecords the place of words_[from, to) in the text.
  void PlaceInText(const RunRecord& record, std::size_t from, std::size_t to);

  // Words are prepared this many ahead of their lookup, and their keys asked
  // for this many ahead: far enough for memory to answer, near enough to
  // stay in the cache.
  static constexpr std::size_t kPrepareAhead = 8;
  static constexpr std::size_t kKeysAhead = 4;
  // Records are written this many at once, the rules being done with them.
  static constexpr std::size_t kWrittenAtOnce = 256;

  const Dictionary dictionary_;
  const DirectionIndex& index_;
  Direction direction_;
  LineBreaks breaks_;
  RunOptions options_;
  std::u32string held_;           // the last piece's trailing . , -: the next character decides them
  char32_t before_ = U'\0';       // the character before the current piece, as read
  std::u32string cleaned_;        // the current piece, cleaned
  std::u32string pending_;        // cleaned text the last piece left untranslated
  std::u32string text_;           // pending_ and the current piece, cleaned
  RemovedMarks piece_marks_;      // with phrases: where cleaning removed a mark in the piece
  RemovedMarks marks_{0};         // the same over text_, and then over pending_
  std::vector<PieceWord> words_;  // the words text_ completes
  RecordBatch batch_;             // their records, until the writer writes them
  WordScratch scratch_;           // their cores cleaned inside, where kept punctuation left marks
  // A ring: word i + kPrepareAhead is prepared while word i is looked up.
  std::array<PreparedWord, 16> prepared_;
  static_assert(kKeysAhead < kPrepareAhead && kPrepareAhead < std::tuple_size_v<decltype(prepared_)>);
  std::array<std::int8_t, 16> kinds_{};  // each slot's word class once asked (WordClasses::Kind); -1: not yet
  // and its key's hash for the side tables: its class and the phrases' filter
  std::array<SideKey, 16> side_keys_{};
  // With a tagger: each word's tag once known (Tag; -1: not yet, or a word
  // without letters), words_[0] being the text's word number first_tagged_;
  // the first tagged_ of words_ were given to the tagger in an earlier piece.
  std::optional<RunTags> tags_;
  static constexpr std::size_t kTagKeysAhead = 6;
  std::array<RunTags::Keys, 8> tag_keys_;
  std::vector<std::int8_t> word_tags_;
  std::size_t first_tagged_ = 0, tagged_ = 0;
  std::vector<WordRecord>* records_ = nullptr;
  std::uint64_t record_offset_ = 0;
  std::uint64_t source_offset_ = 0;
  std::size_t text_base_ = 0;  // where text_ begins in the cleaned text
  std::size_t continued_ = 0;  // 1 after a line break the text does not hold
  std::uint64_t emitted_ = 0;  // characters of output written so far
  std::size_t position_ = 0;   // characters of the cleaned text seen so far
  std::size_t pieces_ = 0;
  std::size_t unknown_count_ = 0;
  std::size_t guessed_count_ = 0;
  UnitRules unit_rules_;   // what the rules carry from one unit to the next
  OpenSentence sentence_;  // the sentence the last unit is in, held until it ends
};

// The text as a run reads it, where its records place the words: cleaned,
// every line break a CR LF, with the padding that ends the last word.
std::u32string RunSourceText(std::u32string_view text, LineBreaks breaks, bool keep_punctuation);

}  // namespace parlavo
