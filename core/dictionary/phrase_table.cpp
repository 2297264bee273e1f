#include "dictionary/phrase_table.h"

#include <algorithm>
#include <array>
#include <bit>

#include "dictionary/index_file.h"
#include "dictionary/word_hash.h"
#include "dictionary/word_key.h"
#include "text/accent_fold.h"
#include "text/cp1252.h"
#include "text/letter_case.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

// The words of a side, up to one more than the longest phrase: how many
// there are; more than kLongest is no phrase.
using Words = std::array<std::u32string_view, PhraseTable::kLongest + 1>;
std::size_t SplitWords(std::u32string_view text, Words& words) {
  std::size_t count = 0;
  for (std::size_t start = 0; start < text.size() && count < words.size();) {
    const std::size_t end = std::min(text.find(U' ', start), text.size());
    if (end > start) words[count++] = text.substr(start, end - start);
    start = end + 1;
  }
  return count;
}

std::size_t Side(Direction direction) { return direction == Direction::EnglishToSpanish ? 0 : 1; }

char32_t Folded(char32_t c) { return FoldAccent(FoldCase(c)); }

void AppendFolded(std::u32string_view word, std::u32string& key) {
  for (const char32_t c : word) key.push_back(Folded(c));
}

// A key's hash, as its words come: folded, with a space between them.
class KeyHash {
 public:
  void Add(std::u32string_view word) {
    if (started_) Mix(U' ');
    started_ = true;
    for (const char32_t c : word) Mix(Folded(c));
  }
  std::uint64_t value() const { return hash_; }

 private:
  void Mix(char32_t c) { hash_ = (hash_ ^ c) * 0x100000001B3u; }
  std::uint64_t hash_ = 0xCBF29CE484222325u;
  bool started_ = false;
};

std::uint64_t HashOf(std::span<const std::u32string_view> words) {
  KeyHash hash;
  for (const std::u32string_view word : words) hash.Add(word);
  return hash.value();
}

bool HasAccent(std::span<const std::u32string_view> words) {
  return std::any_of(words.begin(), words.end(), [](std::u32string_view word) {
    return std::any_of(word.begin(), word.end(), [](char32_t c) { return ChangesWhenFolded(c); });
  });
}

// A first word's hash, by its key bytes as the index folds a text's words
// (the same fold of case and accents as Folded, to the bytes of the index).
std::uint64_t FirstWordHash(std::u32string_view word) {
  thread_local std::string key;
  FoldToKeyBytes(word, key);
  return SideTableHash(key);
}

std::uint64_t PairHash(std::uint64_t first, std::uint64_t second) {
  return (first ^ (second >> 1)) * 0x9E3779B97F4A7C15u + second;
}

// The slot from the mixed hash's high bits, the check from its low ones.
std::size_t SlotOf(std::uint64_t hash, std::size_t size) {
  return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15u) >> (64 - std::countr_zero(size)));
}
std::uint32_t CheckOf(std::uint64_t hash) {
  const auto check = static_cast<std::uint32_t>(hash ^ (hash >> 32));
  return check != 0 ? check : 1;  // 0 marks an empty slot
}

}  // namespace

// At most two thirds full: a miss ends after a slot or two.
static std::size_t TableSize(std::size_t count) { return std::bit_ceil(std::max<std::size_t>(count + count / 2, 2)); }

void PhraseTable::Slots::Reserve(std::size_t count) { slots_.assign(TableSize(count), Slot{}); }

bool PhraseTable::Slots::Insert(std::uint64_t hash, std::uint32_t line, const PhraseTable& table, Direction direction,
                                std::span<const std::u32string_view> words) {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t check = CheckOf(hash);
  std::size_t at = SlotOf(hash, slots_.size());
  for (; slots_[at].check != 0; at = (at + 1) & mask)
    if (slots_[at].check == check && table.LikenessTo(words, direction, slots_[at].line) == Likeness::AsWritten)
      return false;
  slots_[at] = {check, line};
  return true;
}

std::optional<std::uint32_t> PhraseTable::Slots::Find(std::uint64_t hash, const PhraseTable& table, Direction direction,
                                                      std::span<const std::u32string_view> words) const {
  if (slots_.empty()) return std::nullopt;
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t check = CheckOf(hash);
  // Lines of the same key come in the file's order. As a word is: a text
  // with an accent takes the first line that writes it so, else the first
  // that is the same with accents folded. Most words are no phrase's: the
  // accents are looked for only once a line is like them.
  std::optional<std::uint32_t> folded;
  for (std::size_t at = SlotOf(hash, slots_.size()); slots_[at].check != 0; at = (at + 1) & mask) {
    if (slots_[at].check != check) continue;
    const Likeness likeness = table.LikenessTo(words, direction, slots_[at].line);
    if (likeness == Likeness::AsWritten) return slots_[at].line;
    if (likeness == Likeness::Folded && !folded) {
      if (!HasAccent(words)) return slots_[at].line;
      folded = slots_[at].line;
    }
  }
  return folded;
}

void PhraseTable::HashSet::Reserve(std::size_t count) { checks_.assign(TableSize(count), 0); }

void PhraseTable::HashSet::Insert(std::uint64_t hash) {
  const std::size_t mask = checks_.size() - 1;
  const std::uint32_t check = CheckOf(hash);
  std::size_t at = SlotOf(hash, checks_.size());
  for (; checks_[at] != 0; at = (at + 1) & mask)
    if (checks_[at] == check) return;
  checks_[at] = check;
}

bool PhraseTable::HashSet::Contains(std::uint64_t hash) const {
  if (checks_.empty()) return false;
  const std::size_t mask = checks_.size() - 1;
  const std::uint32_t check = CheckOf(hash);
  for (std::size_t at = SlotOf(hash, checks_.size()); checks_[at] != 0; at = (at + 1) & mask)
    if (checks_[at] == check) return true;
  return false;
}

// Find builds this same form by itself, so a change to the folding or the joining space must be
// made in both.
std::u32string PhraseTable::Key(std::span<const std::u32string_view> words) {
  std::u32string key;
  for (const std::u32string_view word : words) {
    if (!key.empty()) key.push_back(U' ');
    AppendFolded(word, key);
  }
  return key;
}

void PhraseTable::Decode(std::string_view bytes, std::u32string& text) const {
  text.clear();
  if (utf8_)
    utf8::DecodeAppend(bytes, text);  // the whole file is valid UTF-8
  else
    for (const char c : bytes) text.push_back(cp1252::ToUnicode(static_cast<unsigned char>(c)));
}

std::string_view PhraseTable::SideBytes(Direction direction, std::uint32_t line, bool source) const {
  const Line& at = lines_[line];
  const bool english = (direction == Direction::EnglishToSpanish) == source;
  return english ? std::string_view(bytes_).substr(at.begin, at.colon - at.begin)
                 : std::string_view(bytes_).substr(at.colon + 1, at.end - at.colon - 1);
}

PhraseTable::Likeness PhraseTable::LikenessTo(std::span<const std::u32string_view> words, Direction direction,
                                              std::uint32_t line) const {
  thread_local std::u32string side;
  Decode(SideBytes(direction, line, true), side);
  Words own;
  const std::size_t count = SplitWords(side, own);
  if (count != words.size()) return Likeness::None;
  Likeness likeness = Likeness::AsWritten;
  for (std::size_t i = 0; i < count; ++i) {
    if (words[i].size() != own[i].size()) return Likeness::None;
    for (std::size_t k = 0; k < own[i].size(); ++k) {
      const char32_t a = words[i][k], b = own[i][k];
      if (FoldCase(a) == FoldCase(b)) continue;
      if (Folded(a) != Folded(b)) return Likeness::None;
      likeness = Likeness::Folded;
    }
  }
  return likeness;
}

std::pair<std::u32string, std::u32string> PhraseTable::Pair(std::size_t i) const {
  std::u32string english, spanish;
  const auto line = static_cast<std::uint32_t>(i);
  Decode(SideBytes(Direction::EnglishToSpanish, line, true), english);
  Decode(SideBytes(Direction::EnglishToSpanish, line, false), spanish);
  return {english, spanish};
}

PhraseTable PhraseTable::FromBytes(std::string_view bytes) {
  PhraseTable table;
  table.utf8_ = DetectIndexEncoding(bytes) == IndexEncoding::Utf8;
  // As many lines as line ends at most, a lone CR's too: a table filled to
  // its last slot would leave a lookup of a missing key no end.
  const std::size_t line_count = static_cast<std::size_t>(std::count_if(
                                     bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r'; })) +
                                 1;
  for (std::size_t side = 0; side < 2; ++side) {
    table.keys_[side].Reserve(line_count);
    table.first_words_[side].Reserve(line_count);
    table.first_pairs_[side].Reserve(line_count);
  }
  table.bytes_.reserve(bytes.size());
  std::u32string sides[2];  // english, spanish: each line's, decoded in the same memory
  for (const std::string_view line : IndexFileLines(bytes)) {
    const std::size_t colon = line.find(':');
    if (colon == line.npos) continue;
    table.Decode(line.substr(0, colon), sides[0]);
    table.Decode(line.substr(colon + 1), sides[1]);
    const auto number = static_cast<std::uint32_t>(table.lines_.size());
    const std::size_t begin = table.bytes_.size();
    table.bytes_.append(line);
    table.lines_.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(begin + colon),
                            static_cast<std::uint32_t>(table.bytes_.size())});
    bool kept = false;
    for (const Direction direction : {Direction::EnglishToSpanish, Direction::SpanishToEnglish}) {
      const std::size_t side = Side(direction);
      Words words;
      const std::size_t count = SplitWords(sides[side], words);
      if (count < kShortest || count > kLongest) continue;
      const auto phrase = std::span(words).first(count);
      if (!table.keys_[side].Insert(HashOf(phrase), number, table, direction, phrase)) continue;
      table.first_words_[side].Insert(FirstWordHash(phrase[0]));
      table.first_pairs_[side].Insert(PairHash(FirstWordHash(phrase[0]), FirstWordHash(phrase[1])));
      kept = true;
    }
    if (!kept) {
      table.lines_.pop_back();
      table.bytes_.resize(begin);
    }
  }
  return table;
}

bool PhraseTable::MayStart(Direction direction, std::u32string_view word) const {
  return first_words_[Side(direction)].Contains(FirstWordHash(word));
}

bool PhraseTable::MayStartKeys(Direction direction, std::string_view first, std::string_view second) const {
  return MayStartHashes(direction, SideTableHash(first), SideTableHash(second));
}

bool PhraseTable::MayStartHashes(Direction direction, std::uint64_t first, std::uint64_t second) const {
  return first_pairs_[Side(direction)].Contains(PairHash(first, second));
}

std::optional<PhraseTable::Match> PhraseTable::Find(Direction direction,
                                                    std::span<const std::u32string_view> words) const {
  if (lines_.empty() || words.size() < kShortest) return std::nullopt;
  // The longest key's hash is built once, a word at a time.
  std::array<std::uint64_t, kLongest + 1> hashes{};
  KeyHash hash;
  const std::size_t longest = std::min(words.size(), kLongest);
  for (std::size_t n = 0; n < longest; ++n) {
    hash.Add(words[n]);
    hashes[n + 1] = hash.value();
  }
  for (std::size_t n = longest; n >= kShortest; --n) {
    const auto found = keys_[Side(direction)].Find(hashes[n], *this, direction, words.first(n));
    if (!found) continue;
    thread_local std::u32string value;
    Decode(SideBytes(direction, *found, false), value);
    return Match{n, value};
  }
  return std::nullopt;
}

}  // namespace parlavo
