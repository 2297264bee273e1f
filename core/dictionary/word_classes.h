#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "dictionary/direction.h"
#include "dictionary/word_hash.h"

namespace parlavo {

// Which words are nouns, adjectives and verbs in each language, as tagged
// prose uses each most often: what the word order and little words' rules
// need to know. Kept beside the phrase table in a file of lines "es casa n
// f sg", "en white adj", "en install v", "en change v cambiar" or "es
// instala v instalará instalaría" (language, word, class, and for a Spanish
// noun its gender and number, for an English verb its Spanish infinitive,
// for a Spanish verb its future and conditional, where they are known;
// UTF-8); other lines are skipped. Words match as they
// do in the dictionary: case and accents folded.
class WordClasses {
 public:
  static constexpr const char* kFileName = "word-classes";
  static constexpr std::size_t kFileSizeLimit = std::size_t{16} * 1024 * 1024;

  enum class Kind : std::uint8_t { Other, Noun, Adjective, Verb };

  static WordClasses FromBytes(std::string_view bytes);

  // The class of a word of the language a direction translates from.
  Kind Of(Direction from, std::u32string_view word) const;
  // The same for a word already folded to its key bytes (as a run prepares
  // its words for the index): no fold again.
  Kind OfKey(Direction from, std::string_view key) const;
  // The same in two steps, for a run that asks a few words ahead: the key's
  // SideKeyOf (dictionary/word_hash.h; the phrase table's filter takes its
  // hash too), its bucket asked of memory, then the class.
  void Prefetch(Direction from, std::uint64_t hash) const;
  Kind OfKey(Direction from, std::string_view key, const SideKey& side) const;
  bool empty() const { return count_ == 0; }

  // A Spanish noun's gender and number, for the article before it; a plural
  // not listed is found by its singular.
  struct NounForm {
    bool feminine = false, plural = false;
  };
  std::optional<NounForm> SpanishNoun(std::u32string_view word) const;

  // A Spanish infinitive's future and conditional (third person singular),
  // for "will" and "would" before it: "mostrar" has "mostrará", "mostraría".
  struct VerbForms {
    std::u32string_view future, conditional;
  };
  std::optional<VerbForms> SpanishVerb(std::u32string_view infinitive) const;

  // An English verb's Spanish infinitive, for the verb after "can" or "to"
  // where the dictionary gives another word: "change" has "cambiar".
  std::optional<std::u32string_view> SpanishInfinitive(std::u32string_view english_verb) const;

 private:
  // The keys' hashes choose a bucket of four slots, one cache line; a full
  // bucket goes on to the next. A run asks for a class at every word, so a
  // slot holds a key of up to eight bytes itself, and a bucket is searched
  // with no branch on each slot that the processor could guess wrong.
  struct Slot {
    std::uint32_t check = 0;  // 0: empty
    std::uint16_t length = 0;
    Kind kind = Kind::Other;
    std::uint8_t form = 0;  // kKnownForm, kFeminine, kPlural
    std::uint64_t key = 0;  // a key of up to eight bytes; a longer one's place in keys_
  };
  struct alignas(64) Bucket {
    Slot entries[4];
  };
  // A verb's forms, where they begin in forms_ and their lengths: a Spanish
  // verb's future and conditional, an English verb's Spanish infinitive.
  struct VerbEntry {
    std::uint32_t forms = 0;
    std::uint8_t first = 0, second = 0;
  };
  static constexpr std::uint8_t kKnownForm = 1, kFeminine = 2, kPlural = 4;
  void Insert(std::size_t side, std::string_view key, Kind kind, std::uint8_t form, std::u32string_view future = {},
              std::u32string_view conditional = {});
  const Slot* Find(std::size_t side, std::string_view key, const SideKey& side_key) const;

  std::string keys_;
  std::u32string forms_;
  std::vector<Bucket> buckets_[2];  // English, Spanish
  // Each side's verbs' forms, by their slots' places among its buckets' slots.
  std::vector<VerbEntry> verbs_[2];
  const VerbEntry* VerbOf(std::size_t side, std::u32string_view word) const;
  std::size_t count_ = 0;
};

}  // namespace parlavo
