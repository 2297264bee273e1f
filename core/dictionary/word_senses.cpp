/*
 * Reads the word-senses text into a table for each direction and answers questions about single
 * words from it. FromBytes parses the lines into words, their forms and their technical words,
 * then sets a filter bit for each form. A caller can ask MayHold with a word as typed, and fold it
 * for Find only when the bit is set. Find, IsTechnical and Matches compare exactly, so they need
 * words already folded by FoldedWord. Nothing here chooses a sense: Find hands back the word with
 * its senses and cues.
 */
#include "dictionary/word_senses.h"

#include <algorithm>

#include "dictionary/index_file.h"
#include "text/letter_case.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

// Runs of spaces and tabs part the fields and give no empty ones, so FromBytes may read a field's
// first character unchecked.
std::vector<std::u32string> Fields(std::u32string_view line) {
  std::vector<std::u32string> fields;
  for (std::size_t at = 0; at < line.size();) {
    if (line[at] == U' ' || line[at] == U'\t') {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < line.size() && line[end] != U' ' && line[end] != U'\t') ++end;
    fields.emplace_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

bool IsVowel(char32_t c) { return std::u32string_view(U"aeiouáéíóúü").find(c) != std::u32string_view::npos; }

char32_t WithoutAcute(char32_t c) {
  switch (c) {
    case U'á':
      return U'a';
    case U'é':
      return U'e';
    case U'í':
      return U'i';
    case U'ó':
      return U'o';
    case U'ú':
      return U'u';
    default:
      return c;
  }
}

// The regular plural: "box" boxes, "city" cities; "mesa" mesas, "pez" peces, "camión" camiones.
std::u32string PluralOf(std::u32string_view word, bool spanish) {
  std::u32string plural(word);
  if (word.empty()) return plural;
  const char32_t last = word.back();
  if (spanish) {
    if (IsVowel(last)) return plural + U's';
    if (last == U'z') return plural.substr(0, plural.size() - 1) + U"ces";
    // The added syllable makes the written accent needless, so the last three characters lose
    // theirs: "camión" has "ión" turned to "ion" before "es". A shorter word is gone through
    // whole.
    for (std::size_t i = plural.size() >= 3 ? plural.size() - 3 : 0; i < plural.size(); ++i)
      plural[i] = WithoutAcute(plural[i]);
    return plural + U"es";
  }
  if (last == U'y' && word.size() > 1 && !IsVowel(word[word.size() - 2]))
    return plural.substr(0, plural.size() - 1) + U"ies";
  if (last == U's' || last == U'x' || last == U'z' || word.ends_with(U"ch") || word.ends_with(U"sh"))
    return plural + U"es";
  return plural + U's';
}

// "llave/llaves", or "llave" and its regular plural; "_" stands for a space.
std::pair<std::u32string, std::u32string> Forms(std::u32string_view field, bool spanish) {
  // Folded first, because the plural rules and IsVowel know small letters only.
  std::u32string text = FoldedWord(field);
  for (char32_t& c : text)
    if (c == U'_') c = U' ';
  const std::size_t slash = text.find(U'/');
  if (slash == std::u32string::npos) return {text, PluralOf(text, spanish)};
  std::u32string singular = text.substr(0, slash), plural = text.substr(slash + 1);
  // "crisis/-" gives "crisis" for both forms. An empty side, as in "llave/", is passed on empty
  // and FromBytes refuses it.
  if (plural == U"-") plural = singular;
  return {singular, plural};
}

}  // namespace

std::u32string FoldedWord(std::u32string_view word) {
  std::u32string folded(word);
  for (char32_t& c : folded) c = FoldCase(c);
  return folded;
}

// Only an ending added to the whole cue counts: "box" matches "boxes", but "city" does not match
// "cities".
bool WordSenses::Matches(std::u32string_view folded, std::u32string_view cue) {
  if (!folded.starts_with(cue)) return false;
  const std::u32string_view rest = folded.substr(cue.size());
  return rest.empty() || rest == U"s" || rest == U"es";
}

// MayHold and FromBytes must reach the same bit, so both take the middle letter at size / 2 and
// the letters are folded here. "key" and "Key" both give 107 * 7919 + 101 * 131 + 121 * 31 + 3 =
// 864318, which is bit 12350 of 16384. Different words can share a bit, so a set bit proves
// nothing, while a clear one rules the word out.
std::size_t WordSenses::FilterBit(std::size_t length, char32_t first, char32_t middle, char32_t last) {
  const auto fold = [](char32_t c) -> std::size_t {
    return c < 128 ? (c >= U'A' && c <= U'Z' ? c + 32 : c) : FoldCase(c);
  };
  return (fold(first) * 7919 + fold(middle) * 131 + fold(last) * 31 + length) % kFilterBits;
}

// `plural` is written only when the form is found. The pointer leads into words_, so it lasts only
// until the table is assigned anew or destroyed.
const WordSenses::Word* WordSenses::Find(Direction direction, std::u32string_view folded, bool& plural) const {
  const auto& forms = forms_[Side(direction)];
  if (forms.empty()) return nullptr;
  const auto found = forms.find(folded);
  if (found == forms.end()) return nullptr;
  plural = found->second.plural;
  return &words_[found->second.word];
}

bool WordSenses::IsTechnical(Direction direction, std::u32string_view folded) const {
  // A path, a file's name, an option's value, a version or a key's name ("F3").
  bool digit = false, letter = false;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const char32_t c = folded[i];
    digit = digit || (c >= U'0' && c <= U'9');
    letter = letter || IsSmallLetter(c);
    // The mark must have a character on both sides: "and/or" counts, while a slash that only opens
    // or ends the word does not.
    if (i > 0 && i + 1 < folded.size() && std::u32string_view(U"/_=@.\\").find(c) != std::u32string_view::npos)
      return true;
  }
  if (digit && letter) return true;
  const auto& words = technical_[Side(direction)];
  if (words.empty()) return false;
  if (words.contains(folded)) return true;
  // At least three letters must remain before the ending: "files" is tried as "file", but "ids" is
  // not tried as "id".
  for (const std::u32string_view ending : {U"s", U"es"})
    if (folded.size() > ending.size() + 2 && folded.ends_with(ending) &&
        words.contains(folded.substr(0, folded.size() - ending.size())))
      return true;
  return false;
}

// Everything is built in `read` and moved to `senses` only at the end, so a fault halfway leaves
// no partial table.
Status WordSenses::FromBytes(std::string_view bytes, WordSenses& senses) {
  senses = WordSenses();
  if (!utf8::IsValid(bytes)) return Status::Error("it is not UTF-8 text");
  const std::vector<std::string_view> lines = IndexFileLines(bytes);
  if (lines.empty() || lines[0] != kHeader)
    return Status::Error("its first line is not \"" + std::string(kHeader) + "\"");
  WordSenses read;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::vector<std::u32string> fields = Fields(utf8::Decode(lines[n]));
    if (fields.empty() || fields[0].starts_with(U'#')) continue;
    const auto fault = [&] { return Status::Error("line " + std::to_string(n + 1) + " is not a line of word senses"); };
    if (fields[0] == U"technical") {
      if (fields.size() < 2 || (fields[1] != U"en" && fields[1] != U"es")) return fault();
      auto& words =
          read.technical_[Side(fields[1] == U"en" ? Direction::EnglishToSpanish : Direction::SpanishToEnglish)];
      for (std::size_t f = 2; f < fields.size(); ++f) words.insert(FoldedWord(fields[f]));
      continue;
    }
    if ((fields[0] != U"en-es" && fields[0] != U"es-en") || fields.size() < 3) return fault();
    const Direction direction = fields[0] == U"en-es" ? Direction::EnglishToSpanish : Direction::SpanishToEnglish;
    const bool spanish_source = direction == Direction::SpanishToEnglish;
    const auto [singular, plural] = Forms(fields[1], spanish_source);
    Sense sense;
    std::tie(sense.singular, sense.plural) = Forms(fields[2], !spanish_source);
    if (singular.empty() || plural.empty() || sense.singular.empty() || sense.plural.empty()) return fault();
    for (std::size_t f = 3; f < fields.size(); ++f) {
      const std::u32string_view cue = fields[f];
      if (cue == U"*") {
        sense.everyday = true;
        continue;
      }
      // The sign is cut off before folding, and a sign with no word after it is a fault.
      const Where where = cue[0] == U'<' ? Where::Before : cue[0] == U'>' ? Where::After : Where::Anywhere;
      const std::u32string word = FoldedWord(where == Where::Anywhere ? cue : cue.substr(1));
      if (word.empty()) return fault();
      sense.cues.push_back({word, where});
    }
    auto& forms = read.forms_[Side(direction)];
    const auto known = forms.find(singular);
    std::size_t index = read.words_.size();
    // A word's own line outranks a plural. If "glasses" is known only as the plural of "glass", a
    // line for "glasses" takes the form over; in the other order, try_emplace leaves the word's
    // own entry alone. A further line for a known word adds to its senses but gives it no new
    // plural form.
    if (known != forms.end() && !known->second.plural) {
      index = known->second.word;
    } else {
      read.words_.emplace_back();
      forms[singular] = {index, false};
      if (plural != singular) forms.try_emplace(plural, Form{index, true});
    }
    // A sense's cues may take more than one line.
    std::vector<Sense>& known_senses = read.words_[index].senses;
    // Two lines give the same sense when both its singular and its plural agree. Their cues are
    // then joined in the file's order, and one "*" among them is enough.
    const auto same = std::find_if(known_senses.begin(), known_senses.end(), [&](const Sense& other) {
      return other.singular == sense.singular && other.plural == sense.plural;
    });
    if (same == known_senses.end()) {
      known_senses.push_back(std::move(sense));
      continue;
    }
    same->everyday = same->everyday || sense.everyday;
    same->cues.insert(same->cues.end(), sense.cues.begin(), sense.cues.end());
  }
  // Done once the forms are final. No form is empty, since such lines were refused, so front() and
  // back() are valid.
  for (const std::size_t side : {std::size_t{0}, std::size_t{1}})
    for (const auto& [form, _] : read.forms_[side]) {
      const std::size_t bit = FilterBit(form.size(), form.front(), form[form.size() / 2], form.back());
      read.filter_[side][bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
  senses = std::move(read);
  return Status::Ok();
}

}  // namespace parlavo
