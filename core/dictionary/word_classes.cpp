#include "dictionary/word_classes.h"

#include <algorithm>
#include <bit>

#include "base/file_bytes.h"
#include "base/prefetch.h"
#include "dictionary/index_file.h"
#include "dictionary/word_hash.h"
#include "dictionary/word_key.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

std::size_t Side(Direction from) { return from == Direction::EnglishToSpanish ? 0 : 1; }

std::uint32_t CheckOf(std::uint64_t hash) {
  const auto check = static_cast<std::uint32_t>(hash);
  return check != 0 ? check : 1;
}

}  // namespace

std::uint64_t WordClasses::HashOf(std::string_view key) { return SideTableHash(key); }

void WordClasses::Prefetch(Direction from, std::uint64_t hash) const {
  const std::vector<Slot>& slots = slots_[Side(from)];
  if (!slots.empty()) parlavo::Prefetch(&slots[static_cast<std::size_t>(hash >> 40) & (slots.size() - 1)]);
}

void WordClasses::PrefetchKey(Direction from, std::uint64_t hash) const {
  const std::vector<Slot>& slots = slots_[Side(from)];
  if (slots.empty()) return;
  const Slot& slot = slots[static_cast<std::size_t>(hash >> 40) & (slots.size() - 1)];
  if (slot.check == CheckOf(hash)) parlavo::Prefetch(keys_.data() + slot.key);
}

WordClasses::Kind WordClasses::OfKey(Direction from, std::string_view key, std::uint64_t hash) const {
  const Slot* slot = Find(Side(from), key, hash);
  return slot ? slot->kind : Kind::Other;
}

WordClasses WordClasses::FromBytes(std::string_view bytes) {
  WordClasses classes;
  const std::vector<std::string_view> lines = IndexFileLines(bytes);
  std::size_t english = 0, spanish = 0;
  for (const std::string_view line : lines) {
    english += line.starts_with("en ");
    spanish += line.starts_with("es ");
  }
  classes.slots_[0].assign(std::bit_ceil(std::max<std::size_t>(2 * english, 2)), Slot{});
  classes.slots_[1].assign(std::bit_ceil(std::max<std::size_t>(2 * spanish, 2)), Slot{});
  std::string key;
  std::u32string word;
  for (const std::string_view line : lines) {
    std::string_view fields[5];
    std::size_t count = 0;
    for (std::size_t at = 0; at <= line.size() && count < std::size(fields);) {
      const std::size_t end = std::min(line.find(' ', at), line.size());
      fields[count++] = line.substr(at, end - at);
      at = end + 1;
    }
    if (count < 3 || fields[1].empty() || fields[1].size() > UINT16_MAX) continue;
    const std::size_t side = fields[0] == "en" ? 0 : fields[0] == "es" ? 1 : 2;
    const Kind of = fields[2] == "n"     ? Kind::Noun
                    : fields[2] == "adj" ? Kind::Adjective
                    : fields[2] == "v"   ? Kind::Verb
                                         : Kind::Other;
    if (side == 2 || of == Kind::Other) continue;
    std::uint8_t form = 0;
    if (count == 5 && (fields[3] == "m" || fields[3] == "f") && (fields[4] == "sg" || fields[4] == "pl"))
      form = kKnownForm | (fields[3] == "f" ? kFeminine : 0) | (fields[4] == "pl" ? kPlural : 0);
    std::u32string future, conditional;
    if (count == 5 && of == Kind::Verb && fields[3].size() < 128 && fields[4].size() < 128) {
      bool invalid = false;
      if (utf8::CompletePrefix(fields[3], invalid) == fields[3].size() &&
          utf8::CompletePrefix(fields[4], invalid) == fields[4].size()) {
        utf8::DecodeAppend(fields[3], future);
        utf8::DecodeAppend(fields[4], conditional);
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
  std::vector<Slot>& slots = slots_[side];
  const std::uint64_t hash = HashOf(key);
  const std::size_t mask = slots.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash >> 40) & mask;
  for (; slots[at].check != 0; at = (at + 1) & mask)
    if (slots[at].check == CheckOf(hash) && std::string_view(keys_).substr(slots[at].key, slots[at].length) == key)
      return;
  std::uint32_t verb = 0;
  if (!future.empty() || !conditional.empty()) {
    verbs_.push_back({static_cast<std::uint32_t>(forms_.size()), static_cast<std::uint8_t>(future.size()),
                      static_cast<std::uint8_t>(conditional.size())});
    verb = static_cast<std::uint32_t>(verbs_.size());
    forms_.append(future);
    forms_.append(conditional);
  }
  slots[at] = {
      CheckOf(hash), static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint16_t>(key.size()), kind, form,
      verb};
  keys_.append(key);
  ++count_;
}

Status WordClasses::ReadFile(const std::filesystem::path& file, std::shared_ptr<const WordClasses>& classes) {
  std::string bytes;
  if (Status read = ReadFileBytes(file, bytes, kFileSizeLimit); !read.ok()) return read;
  classes = std::make_shared<const WordClasses>(FromBytes(bytes));
  return Status::Ok();
}

WordClasses::Kind WordClasses::Of(Direction from, std::u32string_view word) const {
  thread_local std::string key;  // grown once, then reused
  FoldToKeyBytes(word, key);
  return OfKey(from, key);
}

WordClasses::Kind WordClasses::OfKey(Direction from, std::string_view key) const {
  return OfKey(from, key, HashOf(key));
}

std::optional<WordClasses::NounForm> WordClasses::SpanishNoun(std::u32string_view word) const {
  thread_local std::string key;
  FoldToKeyBytes(word, key);
  const auto form_of = [&](std::string_view k) -> std::optional<NounForm> {
    const Slot* slot = Find(Side(Direction::SpanishToEnglish), k, HashOf(k));
    if (!slot || slot->kind != Kind::Noun || !(slot->form & kKnownForm)) return std::nullopt;
    return NounForm{(slot->form & kFeminine) != 0, (slot->form & kPlural) != 0};
  };
  if (auto form = form_of(key)) return form;
  // A plural the prose never showed is its singular's and an s ("casas"), or es ("canciones").
  const std::string_view k(key);
  for (const std::size_t cut : {std::size_t{1}, std::size_t{2}}) {
    if (k.size() <= cut + 1 || !k.ends_with(cut == 1 ? "s" : "es")) continue;
    if (auto form = form_of(k.substr(0, k.size() - cut)); form && !form->plural) return NounForm{form->feminine, true};
  }
  return std::nullopt;
}

std::optional<WordClasses::VerbForms> WordClasses::SpanishVerb(std::u32string_view infinitive) const {
  thread_local std::string key;
  FoldToKeyBytes(infinitive, key);
  const Slot* slot = Find(Side(Direction::SpanishToEnglish), key, HashOf(key));
  if (!slot || slot->kind != Kind::Verb || slot->verb == 0) return std::nullopt;
  const VerbEntry& verb = verbs_[slot->verb - 1];
  if (verb.future == 0 || verb.conditional == 0) return std::nullopt;
  const std::u32string_view forms(forms_);
  return VerbForms{forms.substr(verb.forms, verb.future), forms.substr(verb.forms + verb.future, verb.conditional)};
}

const WordClasses::Slot* WordClasses::Find(std::size_t side, std::string_view key, std::uint64_t hash) const {
  const std::vector<Slot>& slots = slots_[side];
  if (slots.empty()) return nullptr;
  const std::size_t mask = slots.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(hash >> 40) & mask; slots[at].check != 0; at = (at + 1) & mask)
    if (slots[at].check == CheckOf(hash) && std::string_view(keys_).substr(slots[at].key, slots[at].length) == key)
      return &slots[at];
  return nullptr;
}

}  // namespace parlavo
