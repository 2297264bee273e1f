/*
 * Builds the tables of word forms from the file's text and looks words up in them both ways, form
 * to lemmas and lemma to form. FromBytes goes over the lines twice: the first pass reads the
 * paradigms and counts what the lemmas will make, the second has AddLemma write out every form
 * into tables already sized. Entries and lemmas name their text and each other by index, and a
 * hash slot leads to the newest of a chain. Lookups fold the word as the load did, and turn the
 * chain round to get the file's order.
 */
#include "dictionary/word_forms.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "base/file_bytes.h"
#include "dictionary/word_hash.h"
#include "text/letter_case.h"
#include "text/utf8.h"

namespace parlavo {

namespace {

// A form of a paradigm: its features, the letters cut from the lemma's end
// and those that follow.
struct ParadigmForm {
  WordFeatures features;
  // In letters, not bytes: "comprar" has 7, so a cut of 2 leaves "compr" for the suffix "é" to
  // follow.
  std::size_t cut = 0;
  std::u32string suffix;
};

// Takes the letters' raw bytes, so words that differ only in case hash alike only once they are
// folded.
std::uint64_t HashOf(std::u32string_view folded) {
  return SideTableHash(
      std::string_view(reinterpret_cast<const char*>(folded.data()), folded.size() * sizeof(char32_t)));
}

// 0 marks an empty slot, so a hash whose low half is 0 takes 1 instead. Sharing 1 with other
// hashes does no harm, as Probe compares the text as well.
std::uint32_t CheckOf(std::uint64_t hash) {
  const auto check = static_cast<std::uint32_t>(hash);
  return check != 0 ? check : 1;
}

// The slot that holds what `same` accepts, else the empty slot where it
// would go: a table is never more than half full.
template <typename SlotT, typename Same>
std::size_t Probe(const std::vector<SlotT>& slots, std::uint64_t hash, const Same& same) {
  const std::uint32_t check = CheckOf(hash);
  const std::size_t mask = slots.size() - 1;
  // The high half of the hash picks the place and the low half is the check, so words that meet at
  // one place can still be told apart without reading their text. The mask needs a size that is a
  // power of two.
  std::size_t at = static_cast<std::size_t>(hash >> 32) & mask;
  while (slots[at].check != 0 && !(slots[at].check == check && same(slots[at].at))) at = (at + 1) & mask;
  return at;
}

// One letter gives one letter, so a word keeps its length and the file's cuts still count right.
// `text` must not be a view of `folded`, which is cleared first.
void Fold(std::u32string_view text, std::u32string& folded) {
  folded.clear();
  for (const char32_t c : text) folded.push_back(FoldCase(c));
}

// Runs of spaces give no empty fields. The fields are views into the line, which FromBytes relies
// on to join several of them again.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

// The whole text must be the number: "12x" stops early and is refused, as are an empty text and a
// number too large for the type.
bool ParseNumber(std::string_view text, std::size_t& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<std::u32string> Decode(std::string_view bytes) {
  if (!utf8::IsValid(bytes)) return std::nullopt;
  std::u32string text;
  utf8::DecodeAppend(bytes, text);
  return text;
}

// "v.ifi.p1.sg:2:é": the features, the letters cut, the letters after.
std::optional<ParadigmForm> ParseForm(std::string_view text) {
  // For "v.ifi.p1.sg:2:é" the colons are at 11 and 13, so the cut is the one character at 12. Only
  // the first two colons divide; a later one belongs to the suffix.
  const std::size_t first = text.find(':'), second = first == text.npos ? text.npos : text.find(':', first + 1);
  if (second == text.npos) return std::nullopt;
  ParadigmForm form;
  std::optional<WordFeatures> features = ParseWordFeatures(text.substr(0, first));
  std::optional<std::u32string> suffix = Decode(text.substr(second + 1));
  if (!features || !suffix || !ParseNumber(text.substr(first + 1, second - first - 1), form.cut)) return std::nullopt;
  form.features = *features;
  Fold(*suffix, form.suffix);
  return form;
}

}  // namespace

// Both vectors are indexed by the paradigm's number and must grow together.
struct WordForms::Paradigms {
  std::vector<std::vector<ParadigmForm>> list;
  std::vector<std::size_t> letters;  // of each paradigm's suffixes
};

const WordForms::Slot* WordForms::FindForm(std::size_t side, std::u32string_view folded) const {
  const std::vector<Slot>& slots = form_slots_[side];
  // A WordForms that was never loaded has no slots, and Probe's mask would wrap round on a size of
  // 0.
  if (slots.empty()) return nullptr;
  const Slot& slot =
      slots[Probe(slots, HashOf(folded), [&](std::uint32_t at) { return FormOf(entries_[at]) == folded; })];
  return slot.check != 0 ? &slot : nullptr;
}

const WordForms::Slot* WordForms::FindLemma(std::size_t side, std::u32string_view folded) const {
  const std::vector<Slot>& slots = lemma_slots_[side];
  if (slots.empty()) return nullptr;
  const Slot& slot =
      slots[Probe(slots, HashOf(folded), [&](std::uint32_t at) { return LemmaOf(lemmas_[at]) == folded; })];
  return slot.check != 0 ? &slot : nullptr;
}

Status WordForms::FromBytes(std::string_view bytes, WordForms& forms) {
  forms = WordForms();
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    std::string_view line = bytes.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    at = end + 1;
  }
  if (lines.empty() || lines.front() != kHeader)
    return Status::Error("it is no word forms file (its first line is not \"" + std::string(kHeader) + "\")");
  // Every failure past the header goes through here, so a table half built is not left in `forms`.
  // Lines are counted from 0 in the code and from 1 in the message.
  const auto fault = [&](std::size_t line, const std::string& why) {
    forms = WordForms();
    return Status::Error("line " + std::to_string(line + 1) + ": " + why);
  };
  Paradigms paradigms;
  // Each side's forms and lines of lemmas, counted first, size its tables.
  std::size_t entries[2] = {0, 0}, lemma_lines[2] = {0, 0}, letters = 0, lemma_letters = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = Fields(lines[i]);
    if (fields.empty()) continue;
    if (fields[0] == "p") {
      // A line "p" with no forms still takes a number, or the paradigms after it would shift.
      std::vector<ParadigmForm>& list = paradigms.list.emplace_back();
      std::size_t& suffix_letters = paradigms.letters.emplace_back();
      for (std::size_t f = 1; f < fields.size(); ++f) {
        std::optional<ParadigmForm> form = ParseForm(fields[f]);
        if (!form) return fault(i, "the form \"" + std::string(fields[f]) + "\" cannot be read");
        suffix_letters += form->suffix.size();
        list.push_back(std::move(*form));
      }
      continue;
    }
    if (fields[0] != "en" && fields[0] != "es") return fault(i, "it is neither a paradigm nor a lemma");
    if (fields.size() < 3) return fault(i, "the lemma has no paradigm");
    const std::size_t side = fields[0] == "en" ? 0 : 1;
    ++lemma_lines[side];
    // Bytes, not letters: UTF-8 takes at least one byte a letter, so this can only count too many,
    // as a bound for the reserve may.
    lemma_letters += fields[1].size();
    for (std::size_t f = 2; f < fields.size(); ++f) {
      std::size_t number = 0;
      // Lemmas may only name paradigms already read, so one placed further down the file counts as
      // unknown.
      if (!ParseNumber(fields[f], number) || number >= paradigms.list.size())
        return fault(i, "the paradigm \"" + std::string(fields[f]) + "\" is not one of those before it");
      entries[side] += paradigms.list[number].size();
      // A small file must not make a huge table: a paradigm named again
      // and again by long lemmas.
      letters += paradigms.list[number].size() * fields[1].size() + paradigms.letters[number];
      if (entries[side] > kMostForms || letters > kMostLetters)
        return fault(i, "the file makes more forms than a table may hold");
    }
  }
  for (const std::size_t side : {0, 1}) {
    // The size is the power of two above twice the count: 3 forms give bit_ceil(7), 8 slots. With
    // no forms it is 1, a single empty slot at which a probe ends at once.
    forms.form_slots_[side].assign(std::bit_ceil(2 * entries[side] + 1), Slot{});
    forms.lemma_slots_[side].assign(std::bit_ceil(2 * lemma_lines[side] + 1), Slot{});
  }
  forms.entries_.reserve(entries[0] + entries[1]);
  // At most this much text: it is never copied as it grows, and its unused
  // end is never written, so it costs address space, not memory.
  forms.text_.reserve(letters + lemma_letters);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = Fields(lines[i]);
    if (fields.empty() || fields[0] == "p") continue;
    const std::optional<std::u32string> lemma = Decode(fields[1]);
    // Entry and Lemma keep lengths in one byte, hence the limit of 255 letters.
    if (!lemma || lemma->empty() || lemma->size() > UINT8_MAX) return fault(i, "the lemma is no word of UTF-8");
    // One view from the third field to the end of the last, spaces included; AddLemma splits it
    // again.
    const std::string_view numbers(fields[2].data(), fields.back().data() + fields.back().size() - fields[2].data());
    if (Status added = forms.AddLemma(fields[0] == "en" ? 0 : 1, *lemma, numbers, paradigms); !added.ok())
      return fault(i, added.message());
  }
  return Status::Ok();
}

Status WordForms::AddLemma(std::size_t side, std::u32string_view lemma, std::string_view numbers,
                           const Paradigms& paradigms) {
  // Kept between calls for their memory; each is overwritten before it is read.
  thread_local std::u32string folded, form;
  Fold(lemma, folded);
  const auto index = static_cast<std::uint32_t>(lemmas_.size());
  Lemma& added = lemmas_.emplace_back();
  added.text = static_cast<std::uint32_t>(text_.size());
  added.length = static_cast<std::uint8_t>(folded.size());
  added.first = static_cast<std::uint32_t>(entries_.size());
  text_.append(folded);
  // A lemma on several lines (a verb's and an adjective's) has them all, in order.
  std::vector<Slot>& lemma_slots = lemma_slots_[side];
  const std::u32string_view key = LemmaOf(added);
  const std::uint64_t lemma_hash = HashOf(key);
  Slot& at_lemma =
      lemma_slots[Probe(lemma_slots, lemma_hash, [&](std::uint32_t at) { return LemmaOf(lemmas_[at]) == key; })];
  // The older line's index must be saved before the slot is overwritten with this one, or the
  // chain to the earlier lines is lost.
  if (at_lemma.check != 0) lemmas_[index].next = at_lemma.at;
  at_lemma = {CheckOf(lemma_hash), index};
  std::vector<Slot>& form_slots = form_slots_[side];
  for (const std::string_view number : Fields(numbers)) {
    std::size_t n = 0;
    ParseNumber(number, n);  // checked as the lines were counted
    for (const ParadigmForm& made : paradigms.list[n]) {
      // Checked before the subtraction below, which is unsigned and would wrap.
      if (made.cut > folded.size())
        return Status::Error("a form cuts more letters than \"" + utf8::Encode(lemma) + "\" has");
      form.assign(folded, 0, folded.size() - made.cut);
      form += made.suffix;
      if (form.empty() || form.size() > UINT8_MAX)
        return Status::Error("a form of \"" + utf8::Encode(lemma) + "\" has no letters or too many");
      const auto entry = static_cast<std::uint32_t>(entries_.size());
      const std::uint64_t hash = HashOf(form);
      // The reference holds through the loop's appends, since the slots were sized beforehand and
      // do not grow here.
      Slot& slot = form_slots[Probe(form_slots, hash, [&](std::uint32_t at) { return FormOf(entries_[at]) == form; })];
      Entry& made_entry = entries_.emplace_back();
      made_entry.lemma = index;
      made_entry.features = made.features;
      made_entry.form_length = static_cast<std::uint8_t>(form.size());
      if (slot.check == 0) {
        made_entry.form = static_cast<std::uint32_t>(text_.size());
        text_.append(form);
      } else {
        // Each form's text once: "compraba" is two persons' form.
        made_entry.form = entries_[slot.at].form;
        made_entry.next = slot.at;
      }
      // The newest entry becomes the head: when entries 4 and then 9 have the same form, the slot
      // holds 9, whose `next` is 4.
      slot = {CheckOf(hash), entry};
    }
  }
  // All entries of a line are made in this one call, so they lie side by side and a first place
  // and a count describe them.
  lemmas_[index].count = static_cast<std::uint32_t>(entries_.size()) - lemmas_[index].first;
  return Status::Ok();
}

// `forms` ends up empty on either failure: cleared here when the file cannot be read, by FromBytes
// when its contents are refused.
Status WordForms::Load(const std::filesystem::path& file, WordForms& forms) {
  std::string bytes;
  if (Status read = ReadFileBytes(file, bytes, kFileSizeLimit); !read.ok()) {
    forms = WordForms();
    return read;
  }
  if (Status parsed = FromBytes(bytes, forms); !parsed.ok())
    return Status::Error("\"" + file.string() + "\" cannot be used: " + parsed.message() + ".");
  return Status::Ok();
}

// The lemmas given back are views into text_, so they last no longer than this table and its
// present contents. An unknown form leaves `analyses` empty.
void WordForms::Analyses(Language language, std::u32string_view form, std::vector<Analysis>& analyses) const {
  analyses.clear();
  thread_local std::u32string folded;
  Fold(form, folded);
  const Slot* slot = FindForm(language == Language::English ? 0 : 1, folded);
  for (std::uint32_t at = slot ? slot->at : kNone; at != kNone; at = entries_[at].next)
    analyses.push_back({LemmaOf(lemmas_[entries_[at].lemma]), entries_[at].features});
  std::reverse(analyses.begin(), analyses.end());  // the file's order
}

std::optional<std::u32string_view> WordForms::Form(Language language, std::u32string_view lemma,
                                                   const WordFeatures& features) const {
  thread_local std::u32string folded;
  Fold(lemma, folded);
  const Slot* slot = FindLemma(language == Language::English ? 0 : 1, folded);
  thread_local std::vector<std::uint32_t> lines;
  lines.clear();
  // The chain runs from the last line to the first, so the lines are gathered here and walked
  // backwards below, which lets the file's earlier line win a tie.
  for (std::uint32_t line = slot ? slot->at : kNone; line != kNone; line = lemmas_[line].next) lines.push_back(line);
  const Entry* best = nullptr;
  // Below any real score, so that a form that answers but names none of the asked fields exactly
  // can still be taken.
  int closest = -1;
  // The first form that names every feature asked is the answer.
  const int most = FeaturesCloseness(features, features);
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    const Lemma& l = lemmas_[*line];
    for (std::uint32_t at = l.first; at < l.first + l.count; ++at) {
      const Entry& entry = entries_[at];
      if (!FeaturesAnswer(entry.features, features)) continue;
      // Strictly greater, so the first of equals stays. Asked for "n.pl", whose `most` is 2, a
      // form "n.sp" is kept with 1 until an "n.pl" scores 2 and is returned at once.
      if (const int closeness = FeaturesCloseness(entry.features, features); closeness > closest) {
        if (closeness == most) return FormOf(entry);
        closest = closeness;
        best = &entry;
      }
    }
  }
  // Reached with nothing both for an unknown lemma and for a known one none of whose forms answer.
  if (!best) return std::nullopt;
  return FormOf(*best);
}

}  // namespace parlavo
