#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "dictionary/word_features.h"

namespace parlavo {

// The forms of the dictionary's verbs, nouns, adjectives and pronouns in
// each language: a form's lemmas and features ("compré": comprar, the
// preterite's first person singular), and the form of a lemma and features.
// Kept beside the word classes in a UTF-8 file: its first line is kHeader;
// then paradigms, each a line "p" and its forms, as features, the letters
// cut from the lemma's end and the letters that follow ("v.ifi.p1.sg:2:é"
// makes "compré" of "comprar"), numbered from 0 as they come; then lemmas,
// "es comprar 12" (language, lemma, its paradigms by number). A paradigm's
// first form of a set of features is the one that lemma and features make.
// Forms match with their case folded and their accents kept ("compro" is
// no "compró"); the forms given back are in small letters ("i").
class WordForms {
 public:
  static constexpr const char* kFileName = "word-forms";
  static constexpr const char* kHeader = "parlavo word forms 1";
  static constexpr std::size_t kFileSizeLimit = std::size_t{64} * 1024 * 1024;
  // At most this many forms and letters in all (the default table has
  // 211,641 forms of 1.7 million letters).
  static constexpr std::size_t kMostForms = std::size_t{4} * 1024 * 1024, kMostLetters = std::size_t{32} * 1024 * 1024;

  // A file that is not one or is damaged gives an error that names the
  // first line at fault; `forms` is then left empty.
  static Status FromBytes(std::string_view bytes, WordForms& forms);
  static Status Load(const std::filesystem::path& file, WordForms& forms);

  struct Analysis {
    std::u32string_view lemma;
    WordFeatures features;
  };
  // Every reading of a form, in the file's order ("lives": the verb "live",
  // present, third person singular; the noun "life", plural); `analyses`
  // is cleared first, and keeps its memory for the next word.
  void Analyses(Language language, std::u32string_view form, std::vector<Analysis>& analyses) const;
  // The form of a lemma with those features: of its forms that answer them
  // (word_features.h), the one that names most of them exactly, the first
  // of equals.
  std::optional<std::u32string_view> Form(Language language, std::u32string_view lemma,
                                          const WordFeatures& features) const;

  bool empty() const { return entries_.empty(); }
  std::size_t FormCount() const { return entries_.size(); }
  std::size_t LemmaCount() const { return lemmas_.size(); }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  struct Entry {
    std::uint32_t form = 0;  // its place in text_
    std::uint32_t lemma = 0;
    std::uint32_t next = kNone;  // the entry of the same form before it
    std::uint8_t form_length = 0;
    WordFeatures features;
  };
  struct Lemma {
    std::uint32_t text = 0;
    std::uint32_t first = 0, count = 0;  // its entries
    std::uint32_t next = kNone;          // the line of the same lemma before it
    std::uint8_t length = 0;
  };
  // Open addressing over the folded text's hash: the slot holds its low
  // bits to compare first and the place of an entry (a form's last) or a
  // lemma (its last line), each chained to those before it, so that a form
  // or a lemma added is never a walk along the others.
  struct Slot {
    std::uint32_t check = 0;  // 0: empty
    std::uint32_t at = 0;
  };
  std::u32string_view TextAt(std::uint32_t at, std::size_t length) const {
    return std::u32string_view(text_).substr(at, length);
  }
  std::u32string_view FormOf(const Entry& entry) const { return TextAt(entry.form, entry.form_length); }
  std::u32string_view LemmaOf(const Lemma& lemma) const { return TextAt(lemma.text, lemma.length); }
  const Slot* FindForm(std::size_t side, std::u32string_view folded) const;
  const Slot* FindLemma(std::size_t side, std::u32string_view folded) const;
  struct Paradigms;  // the file's, while it is read
  Status AddLemma(std::size_t side, std::u32string_view lemma, std::string_view numbers, const Paradigms& paradigms);

  std::u32string text_;  // the lemmas and forms, folded, each form once
  std::vector<Entry> entries_;
  std::vector<Lemma> lemmas_;
  std::vector<Slot> form_slots_[2], lemma_slots_[2];  // English, Spanish
};

}  // namespace parlavo
