#pragma once

#include <memory>
#include <vector>

#include "dictionary/phrase_table.h"
#include "dictionary/word_classes.h"
#include "dictionary/word_forms.h"
#include "dictionary/word_senses.h"
#include "tagging/word_tagger.h"

namespace parlavo {

class RecordRule;

// What a run may be asked besides its text and direction.
struct RunOptions {
  // " ? ! . , ¿ ¡ at a word's edges stay in the translation, as brackets,
  // quotes, colons and semicolons always do; the statistics are the same.
  bool keep_punctuation = false;
  // Before the word cascade, the longest phrase of these that starts at the
  // word is taken whole; its words count as found. None: word by word only.
  std::shared_ptr<const PhraseTable> phrases = nullptr;
  // A noun and its adjective change places between the languages' orders
  // ("casa blanca" gives "white house"), when these say which words are
  // which. None: each word stays in its place.
  std::shared_ptr<const WordClasses> classes = nullptr;
  // Rules of the caller's own, after the run's, in this order (rules/record_rule.h).
  std::vector<std::shared_ptr<const RecordRule>> rules = {};
  // Each word's lemma and features and the forms of a lemma, for the rules
  // that make a verb agree and take its tense. None: no such rule.
  std::shared_ptr<const WordForms> forms = nullptr;
  // With the word classes: each word's class chosen from the words around
  // it rather than its most frequent. None (or an empty table): the word
  // classes' class.
  std::shared_ptr<const WordTagger> tagger = nullptr;
  // With the word classes: the ambiguous words whose sense the sentence's
  // other words decide ("key" is "llave" beside "door"). None: each word's
  // first line.
  std::shared_ptr<const WordSenses> senses = nullptr;
};

// How a text breaks its lines: a file's CR LF, or a text box's LF, which a
// run reads and counts as CR LF and writes back as LF.
enum class LineBreaks { CrLf, Lf };

}  // namespace parlavo
