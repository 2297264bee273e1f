/*
 * Turns a word list, one "language word class" line with optional extra fields, into two hash
 * tables, English and Spanish, that tell whether a word is a noun, adjective or verb and give some
 * of its forms. FromBytes sizes the tables once, then folds each usable word to key bytes and
 * inserts it; nothing is removed or moved afterwards. Lookups fold and hash in the same way and
 * end in Find. Long keys and verb forms lie in pools shared by both sides, which slots and verb
 * entries point into by offset.
 */
#include "dictionary/word_classes.h"

#include <algorithm>
#include <bit>

#include "base/prefetch.h"
#include "dictionary/index_file.h"
#include "dictionary/word_hash.h"
#include "dictionary/word_key.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

// FromBytes gives its "en" and "es" lines these same numbers, so the two must change together.
std::size_t Side(Direction from) { return from == Direction::EnglishToSpanish ? 0 : 1; }

// The low 32 bits of the hash tell apart the words in a bucket. Zero marks an empty slot, so a
// hash whose low half is zero takes 1; a clash with a real 1 does no harm, since Find compares the
// key as well.
std::uint32_t CheckOf(std::uint64_t hash) {
  const auto check = static_cast<std::uint32_t>(hash);
  return check != 0 ? check : 1;
}

}  // namespace

void WordClasses::Prefetch(Direction from, std::uint64_t hash) const {
  const std::vector<Bucket>& buckets = buckets_[Side(from)];
  // The bucket must be computed as Find computes its first one. With no buckets, size minus one
  // would wrap round, hence the test for empty.
  if (!buckets.empty()) parlavo::Prefetch(&buckets[static_cast<std::size_t>(hash >> 40) & (buckets.size() - 1)]);
}

// `side` must be the SideKeyOf of this same key. FromBytes stores no word as Other, so Other here
// means that the word is not listed.
WordClasses::Kind WordClasses::OfKey(Direction from, std::string_view key, const SideKey& side) const {
  const Slot* slot = Find(Side(from), key, side);
  return slot ? slot->kind : Kind::Other;
}

WordClasses WordClasses::FromBytes(std::string_view bytes) {
  WordClasses classes;
  const std::vector<std::string_view> lines = IndexFileLines(bytes);
  std::size_t english = 0, spanish = 0;
  for (const std::string_view line : lines) {
    // Insert takes no line that is not counted here, so the tables need never grow; repeated words
    // merely leave them emptier. A thousand English lines give bit_ceil(501), that is 512 buckets,
    // and a power of two lets a mask stand in for a modulo.
    english += line.starts_with("en ");
    spanish += line.starts_with("es ");
  }
  // At most half the slots filled: a full bucket is rare.
  classes.buckets_[0].assign(std::bit_ceil(english / 2 + 1), Bucket{});
  classes.buckets_[1].assign(std::bit_ceil(spanish / 2 + 1), Bucket{});
  std::string key;
  std::u32string word;
  for (const std::string_view line : lines) {
    std::string_view fields[5];
    std::size_t count = 0;
    // Going on while `at` equals the size lets a trailing space yield a last, empty field. Fields
    // past the fifth are ignored.
    for (std::size_t at = 0; at <= line.size() && count < std::size(fields);) {
      const std::size_t end = std::min(line.find(' ', at), line.size());
      fields[count++] = line.substr(at, end - at);
      at = end + 1;
    }
    // A slot keeps its key's length in 16 bits.
    if (count < 3 || fields[1].empty() || fields[1].size() > UINT16_MAX) continue;
    const std::size_t side = fields[0] == "en" ? 0 : fields[0] == "es" ? 1 : 2;
    const Kind of = fields[2] == "n"     ? Kind::Noun
                    : fields[2] == "adj" ? Kind::Adjective
                    : fields[2] == "v"   ? Kind::Verb
                                         : Kind::Other;
    if (side == 2 || of == Kind::Other) continue;
    std::uint8_t form = 0;
    // kKnownForm sets a masculine singular apart from a word with no form given, as both have the
    // other two flags clear. "es casa n f sg" gets kKnownForm and kFeminine.
    if (count == 5 && (fields[3] == "m" || fields[3] == "f") && (fields[4] == "sg" || fields[4] == "pl"))
      form = kKnownForm | (fields[3] == "f" ? kFeminine : 0) | (fields[4] == "pl" ? kPlural : 0);
    // A Spanish verb's future and conditional, an English verb's infinitive.
    std::u32string future, conditional;
    const std::size_t forms = side == 1 ? 2 : 1;
    // The lengths are stored in 8 bits, and a field under 128 bytes decodes to fewer than 128
    // characters. A verb with the wrong number of fields is still inserted, without forms.
    if (of == Kind::Verb && count == 3 + forms &&
        std::all_of(fields + 3, fields + count, [](std::string_view f) { return f.size() < 128; })) {
      bool invalid = false;
      // Both fields are checked before either is decoded, so a bad one leaves both forms empty and
      // the verb keeps its class.
      if (std::all_of(fields + 3, fields + count,
                      [&](std::string_view f) { return utf8::CompletePrefix(f, invalid) == f.size(); })) {
        utf8::DecodeAppend(fields[3], future);
        if (forms == 2) utf8::DecodeAppend(fields[4], conditional);
      }
    }
    word.clear();
    bool invalid = false;
    if (utf8::CompletePrefix(fields[1], invalid) != fields[1].size()) continue;  // the file is UTF-8
    utf8::DecodeAppend(fields[1], word);
    FoldToKeyBytes(word, key);
    classes.Insert(side, key, of, form, future, conditional);
  }
  return classes;
}

// The first line of a word wins.
void WordClasses::Insert(std::size_t side, std::string_view key, Kind kind, std::uint8_t form,
                         std::u32string_view future, std::u32string_view conditional) {
  const SideKey side_key = SideKeyOf(key);
  const std::uint64_t hash = side_key.hash;
  // Spellings that fold to the same key count as one word, and a later line's form and verb forms
  // are dropped with it.
  if (Find(side, key, side_key)) return;
  std::vector<Bucket>& buckets = buckets_[side];
  const std::size_t mask = buckets.size() - 1;
  // Bits from 40 up choose the bucket and the low 32 make the check, so words that share a bucket
  // can still differ in their checks.
  std::size_t at = static_cast<std::size_t>(hash >> 40) & mask;
  while (buckets[at].entries[3].check != 0) at = (at + 1) & mask;  // never all full: half the slots stay empty
  // A bucket fills from the front, which is why its last entry alone tells whether it is full.
  Slot* slot = buckets[at].entries;
  while (slot->check != 0) ++slot;
  *slot = {CheckOf(hash), static_cast<std::uint16_t>(key.size()), kind, form,
           key.size() <= 8 ? side_key.head : keys_.size()};
  // The slot has just taken keys_.size() as this key's offset, so the append must come after it.
  // Keys of up to eight bytes sit whole in the slot.
  if (key.size() > 8) keys_.append(key);
  if (!future.empty() || !conditional.empty()) {
    // A slot's number across all buckets also indexes verbs_. It stays right because the buckets
    // are never resized after FromBytes sets them up.
    const auto place = static_cast<std::size_t>(slot - buckets.front().entries);
    std::vector<VerbEntry>& verbs = verbs_[side];
    // Made at the first verb with forms, and at full size, so a side without any costs nothing.
    // Places left untouched keep zero lengths, which readers take as no forms.
    if (verbs.size() <= place) verbs.resize(buckets.size() * std::size(Bucket{}.entries));
    // The offset is taken before the appends; the conditional then starts at `forms` plus the
    // future's length.
    verbs[place] = {static_cast<std::uint32_t>(forms_.size()), static_cast<std::uint8_t>(future.size()),
                    static_cast<std::uint8_t>(conditional.size())};
    forms_.append(future);
    forms_.append(conditional);
  }
  ++count_;
}

WordClasses::Kind WordClasses::Of(Direction from, std::u32string_view word) const {
  thread_local std::string key;  // grown once, then reused
  FoldToKeyBytes(word, key);
  return OfKey(from, key);
}

WordClasses::Kind WordClasses::OfKey(Direction from, std::string_view key) const {
  return OfKey(from, key, SideKeyOf(key));
}

std::optional<WordClasses::NounForm> WordClasses::SpanishNoun(std::u32string_view word) const {
  thread_local std::string key;
  FoldToKeyBytes(word, key);
  const auto form_of = [&](std::string_view k) -> std::optional<NounForm> {
    const Slot* slot = Find(Side(Direction::SpanishToEnglish), k, SideKeyOf(k));
    if (!slot || slot->kind != Kind::Noun || !(slot->form & kKnownForm)) return std::nullopt;
    return NounForm{(slot->form & kFeminine) != 0, (slot->form & kPlural) != 0};
  };
  // A listed form goes before any guess from the ending.
  if (auto form = form_of(key)) return form;
  // A plural the prose never showed is its singular's and an s ("casas"), or es ("canciones").
  const std::string_view k(key);
  // "canciones" is tried as "cancione", then as "cancion"; if that is a feminine singular, the
  // answer is feminine plural.
  for (const std::size_t cut : {std::size_t{1}, std::size_t{2}}) {
    if (k.size() <= cut + 1 || !k.ends_with(cut == 1 ? "s" : "es")) continue;
    // A stem that is itself listed as plural is passed over, as it cannot take a further ending.
    if (auto form = form_of(k.substr(0, k.size() - cut)); form && !form->plural) return NounForm{form->feminine, true};
  }
  return std::nullopt;
}

const WordClasses::VerbEntry* WordClasses::VerbOf(std::size_t side, std::u32string_view word) const {
  thread_local std::string key;
  FoldToKeyBytes(word, key);
  const Slot* slot = Find(side, key, SideKeyOf(key));
  if (!slot || slot->kind != Kind::Verb) return nullptr;
  const auto place = static_cast<std::size_t>(slot - buckets_[side].front().entries);
  // verbs_ is empty when no verb of this side came with forms. An entry that is returned may still
  // have zero lengths, which the callers test.
  return place < verbs_[side].size() ? &verbs_[side][place] : nullptr;
}

std::optional<WordClasses::VerbForms> WordClasses::SpanishVerb(std::u32string_view infinitive) const {
  const VerbEntry* verb = VerbOf(Side(Direction::SpanishToEnglish), infinitive);
  if (!verb || verb->first == 0 || verb->second == 0) return std::nullopt;
  const std::u32string_view forms(forms_);
  return VerbForms{forms.substr(verb->forms, verb->first), forms.substr(verb->forms + verb->first, verb->second)};
}

// For an English verb the entry's first form is the Spanish infinitive, and the second stays
// empty. The view points into forms_, so it must not outlive this object.
std::optional<std::u32string_view> WordClasses::SpanishInfinitive(std::u32string_view english_verb) const {
  const VerbEntry* verb = VerbOf(Side(Direction::EnglishToSpanish), english_verb);
  if (!verb || verb->first == 0) return std::nullopt;
  return std::u32string_view(forms_).substr(verb->forms, verb->first);
}

const WordClasses::Slot* WordClasses::Find(std::size_t side, std::string_view key, const SideKey& side_key) const {
  const std::vector<Bucket>& buckets = buckets_[side];
  if (buckets.empty()) return nullptr;
  const std::uint32_t check = CheckOf(side_key.hash);
  const bool short_key = key.size() <= 8;
  const std::size_t mask = buckets.size() - 1;
  // The walk ends because at least half the slots are empty, so some bucket has room.
  for (std::size_t at = static_cast<std::size_t>(side_key.hash >> 40) & mask;; at = (at + 1) & mask) {
    const Bucket& bucket = buckets[at];
    for (const Slot& slot : bucket.entries)
      if (slot.check == check && slot.length == key.size() &&
          (short_key ? slot.key == side_key.head : std::string_view(keys_).substr(slot.key, slot.length) == key))
        return &slot;
    if (bucket.entries[3].check == 0) return nullptr;  // a bucket with room ends the search
  }
}

}  // namespace parlavo
