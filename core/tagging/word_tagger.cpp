/*
 * Reads the tagger's text table into two hash-indexed sides, one a language, and answers lookups
 * from them. FromBytes feeds each line to a Reader, which gathers the weights in maps; its Finish
 * then sizes the slot tables and enters the endings, and after them the words, whose rows take in
 * their endings' weights. ScoresOf later probes for a word's row, falls back to its endings and
 * adds the class weights. Adding and finding must derive a slot from the same bits of the hash, or
 * entries are lost.
 */
#include "tagging/word_tagger.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <unordered_map>

#include "base/file_bytes.h"
#include "base/prefetch.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

// The low 32 bits of the hash tell entries apart, while an entry's place comes from bits 40 and
// up. A hash whose low half is 0 gives 1, since a check of 0 marks an empty slot and would end a
// probe too early.
std::uint32_t CheckOf(std::uint64_t hash) {
  const auto check = static_cast<std::uint32_t>(hash);
  return check != 0 ? check : 1;
}

// One lane at a time, which the compiler makes one vector step.
void Widen(const std::int8_t (&from)[16], WordTagger::Scores& to) {
  std::int8_t lanes[16];  // apart from `to`, so that no check for overlap stands in the way
  std::memcpy(lanes, from, sizeof lanes);
  for (std::size_t i = 0; i < 16; ++i) to.of[i] = lanes[i];
}

// Each weight within `limit`, and the lanes beyond the tags at `padding`.
// The weights of every line are held so, the lines that repeat one summed,
// which keeps a sum's every lane, times 16, within 16 bits (Best).
void Clamp(WordTagger::Scores& scores, int limit, std::int16_t padding = 0) {
  for (std::size_t i = 0; i < 16; ++i)
    scores.of[i] = i < kTagCount ? static_cast<std::int16_t>(std::clamp<int>(scores.of[i], -limit, limit)) : padding;
}

void Accumulate(WordTagger::Scores& into, const WordTagger::Scores& more) {
  into.Add(more);  // each |weight| <= kWeightLimit: no lane overflows
  // Clamping after each line makes the result depend on their order: 100, 100 and -50 go to 127
  // and then to 77.
  Clamp(into, WordTagger::kWeightLimit);
}

std::size_t SideIndex(std::string_view language) { return language == "en" ? 0 : language == "es" ? 1 : 2; }

// The fields of a line, split at single spaces.
std::vector<std::string_view> FieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  // With `<=` a trailing space gives an empty last field and an empty line gives one empty field,
  // so fields[0] exists for every line.
  for (std::size_t at = 0; at <= line.size();) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

std::optional<std::size_t> ContextNamed(std::string_view name) {
  // The line's start takes the index after the last tag, the extra one counted in kContexts.
  if (name == "start") return kTagCount;
  if (const std::optional<Tag> tag = TagNamed(name)) return static_cast<std::size_t>(*tag);
  return std::nullopt;
}

std::optional<std::size_t> ClassNamed(std::string_view name) {
  constexpr std::string_view kNames[] = {"other", "n", "adj", "v"};  // as WordClasses::Kind counts
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == name) return i;
  return std::nullopt;
}

}  // namespace

// One line at a time into the sides, with the words and endings gathered
// first: their tables are sized once all are known.
class WordTagger::Reader {
 public:
  explicit Reader(WordTagger& tagger) : tagger_(tagger) {}

  Status Line(std::size_t number, std::string_view line) {
    const auto fault = [&](std::string_view why) {
      return Status::Error("line " + std::to_string(number) + " of the tagger's table " + std::string(why));
    };
    // The heading and the tag names are checked before blank lines and comments are skipped, so
    // they must be the first two lines.
    if (number == 1) return line == "parlavo word tagger 1" ? Status::Ok() : fault("is not its heading");
    const std::vector<std::string_view> fields = FieldsOf(line);
    if (number == 2) {
      bool same = fields.size() == kTagCount + 1 && fields[0] == "tags";
      for (std::size_t i = 0; same && i < kTagCount; ++i) same = fields[i + 1] == TagName(static_cast<Tag>(i));
      return same ? Status::Ok() : fault("names other tags than the tagger's");
    }
    if (line.empty() || line.starts_with('#')) return Status::Ok();
    const std::size_t side = SideIndex(fields[0]);
    if (side == 2 || fields.size() < 2) return fault("names no language");
    const std::string_view what = fields[1];
    // How many names stand between the kind and the weights: none for a bias, one for "en ending
    // TEXT", two for "en word WORD ROLE". An unknown kind counts as two and is refused by the
    // length check or by the last branch.
    const std::size_t names = what == "bias" ? 0 : what == "ending" || what == "shape" ? 1 : 2;
    if (fields.size() != 2 + names + kTagCount) return fault("has not one weight for each tag");
    Scores scores;
    for (std::size_t i = 0; i < kTagCount; ++i) {
      const std::string_view field = fields[2 + names + i];
      int value = 0;
      const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
      // The number must use up its whole field, so "12x", "+5" and an empty field are refused.
      if (error != std::errc() || end != field.data() + field.size() || value < -kWeightLimit || value > kWeightLimit)
        return fault("has a weight that is no number up to " + std::to_string(kWeightLimit));
      scores.of[i] = static_cast<std::int16_t>(value);
    }
    Side& into = tagger_.sides_[side];
    const std::string_view first = names > 0 ? fields[2] : std::string_view();
    const std::string_view second = names > 1 ? fields[3] : std::string_view();
    if (what == "bias") {
      into.loaded = true;
      Accumulate(bias_[side], scores);
    } else if (what == "word" || what == "ending") {
      key_.clear();
      bool invalid = false;
      if (first.empty() || utf8::CompletePrefix(first, invalid) != first.size()) return fault("has no word");
      word_.clear();
      utf8::DecodeAppend(first, word_);
      TaggerKeyOf(word_, key_);
      if (what == "ending") {
        // Lookups ask only for the lengths in kEndings, and the length that counts is the folded
        // key's, not that of the text in the line.
        if (key_.size() != kEndings[0] && key_.size() != kEndings[1]) return fault("has no ending of its length");
        Accumulate(endings_[side][EndingOf(key_, key_.size())], scores);
        return Status::Ok();
      }
      // The lines for a word's three roles meet in one row, as do spellings that share a key; a
      // role without a line stays at zero.
      WordScores& row = words_[side][key_];
      Scores* role = second == "c" ? &row.current : second == "p" ? &row.previous : second == "n" ? &row.next : nullptr;
      if (!role) return fault("names no role");
      Accumulate(*role, scores);
    } else if (what == "class") {
      const std::optional<std::size_t> kind = ClassNamed(first);
      Scores* role = !kind           ? nullptr
                     : second == "c" ? &into.classes[*kind].current
                     : second == "p" ? &into.classes[*kind].previous
                     : second == "n" ? &into.classes[*kind].next
                                     : nullptr;
      if (!role) return fault("names no class and role");
      Accumulate(*role, scores);
    } else if (what == "shape") {
      std::size_t shape = kShapeCount;
      // When the parse fails, `shape` keeps kShapeCount and the check below refuses the line.
      std::from_chars(first.data(), first.data() + first.size(), shape);
      if (shape >= kShapeCount) return fault("names no shape");
      Accumulate(shape_[side][shape], scores);
    } else if (what == "after") {
      const std::optional<std::size_t> before = ContextNamed(first), two_before = ContextNamed(second);
      if (!before || !two_before) return fault("names no tags");
      Accumulate(into.after[*before * kContexts + *two_before], scores);
    } else {
      return fault("is of no kind the tagger knows");
    }
    return Status::Ok();
  }

  Status Finish() {
    for (std::size_t side = 0; side < 2; ++side) {
      Side& into = tagger_.sides_[side];
      if (!into.loaded)
        return Status::Error(std::string("the tagger's table has no weights for ") +
                             (side == 0 ? "English" : "Spanish"));
      for (std::size_t i = 0; i < kShapeCount; ++i) {
        into.shapes[i] = bias_[side];
        into.shapes[i].Add(shape_[side][i]);
        // Bias and shape are each within 127, so their sum is within this limit and no tag's lane
        // changes; the call is there to set the padding. -2048 times 16 is -32768, the lowest
        // 16-bit value, so just one score in a sum may carry it, and the other tables keep those
        // lanes at 0.
        Clamp(into.shapes[i], 2 * kWeightLimit, kPadding);
      }
      // A power of two lets a mask choose the slot, and at most half the slots fill, so every
      // probe meets an empty one: no endings give 2 slots, 3 give 8, 100 give 256.
      into.ending_slots.assign(std::bit_ceil(endings_[side].size() * 2 + 2), EndingSlot{});
      for (const auto& [ending, scores] : endings_[side]) tagger_.AddEnding(into, ending, scores);
      into.entries.assign(std::bit_ceil(words_[side].size() * 2 + 2), WordEntry{});
      for (auto& [key, scores] : words_[side]) {
        // A word's endings weigh on it as on a word the table does not know.
        for (const std::size_t length : kEndings)
          if (key.size() >= length)
            if (const Scores* ending = tagger_.FindEnding(into, EndingOf(key, length))) scores.current.Add(*ending);
        // A word at 100 whose endings have 40 and 20 comes to 160 here, which AddRow stores as
        // 127.
        tagger_.AddRow(into, key, scores);
      }
    }
    return Status::Ok();
  }

 private:
  WordTagger& tagger_;
  std::string key_;
  std::u32string word_;
  std::unordered_map<std::string, WordScores> words_[2];
  std::unordered_map<std::uint32_t, Scores> endings_[2];
  Scores bias_[2], shape_[2][kShapeCount];
};

Status WordTagger::FromBytes(std::string_view bytes, WordTagger& tagger) {
  tagger = WordTagger();
  Reader reader(tagger);
  std::size_t number = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    at = end + 1;
    if (Status status = reader.Line(++number, line); !status.ok()) {
      // The bias lines may already have marked both sides loaded, so without this empty() could be
      // false for a half-read table.
      tagger = WordTagger();
      return status;
    }
  }
  Status status = number < 2 ? Status::Error("the tagger's table is empty") : reader.Finish();
  if (!status.ok()) tagger = WordTagger();
  return status;
}

Status WordTagger::Load(const std::filesystem::path& file, WordTagger& tagger) {
  tagger = WordTagger();
  std::string bytes;
  if (Status status = ReadFileBytes(file, bytes, kFileSizeLimit); !status.ok()) return status;
  Status status = FromBytes(bytes, tagger);
  return status.ok() ? status : Status::Error(file.string() + ": " + status.message());
}

// Packs the key's last `length` bytes into the low bytes and the length into the top one: "ar" at
// length 2 is 0x02007261. The length keeps the value from being 0, the mark of an empty slot, and
// sets endings of different lengths apart. The key must hold at least `length` bytes, and a length
// above 3 would run into the top byte.
std::uint32_t WordTagger::EndingOf(std::string_view key, std::size_t length) {
  std::uint32_t ending = static_cast<std::uint32_t>(length) << 24;
  for (std::size_t i = 0; i < length; ++i)
    ending |= std::uint32_t{static_cast<unsigned char>(key[key.size() - length + i])} << (8 * i);
  return ending;
}

void WordTagger::AddEnding(Side& side, std::uint32_t ending, const Scores& scores) {
  const std::size_t mask = side.ending_slots.size() - 1;
  std::size_t at = (ending * 0x9E3779B1u) >> 8 & mask;
  while (side.ending_slots[at].ending != 0) at = (at + 1) & mask;  // never full: half stays empty
  side.ending_slots[at] = {ending, static_cast<std::uint32_t>(side.endings.size())};
  side.endings.push_back(scores);
}

const WordTagger::Scores* WordTagger::FindEnding(const Side& side, std::uint32_t ending) const {
  // A side that was never filled has no slots, and the mask below would wrap round to all ones.
  if (side.ending_slots.empty()) return nullptr;
  const std::size_t mask = side.ending_slots.size() - 1;
  for (std::size_t at = (ending * 0x9E3779B1u) >> 8 & mask;; at = (at + 1) & mask) {
    const EndingSlot& slot = side.ending_slots[at];
    if (slot.ending == ending) return &side.endings[slot.row];
    if (slot.ending == 0) return nullptr;
  }
}

void WordTagger::AddRow(Side& side, std::string_view key, const WordScores& scores) {
  if (key.empty()) return;
  const SideKey side_key = SideKeyOf(key);
  const std::size_t mask = side.entries.size() - 1;
  // The hash's top 24 bits choose the first slot to try. Find and Prefetch repeat this expression
  // and have to change with it.
  std::size_t at = static_cast<std::size_t>(side_key.hash >> 40) & mask;
  while (side.entries[at].check != 0) at = (at + 1) & mask;  // never full: half stays empty
  WordEntry& entry = side.entries[at];
  entry.check = CheckOf(side_key.hash);
  entry.length = static_cast<std::uint32_t>(key.size());
  // A key of up to eight bytes sits in the entry itself. A longer one leaves here the offset at
  // which it is appended below, so this has to run before keys grows.
  entry.key = key.size() <= 8 ? side_key.head : side.keys.size();
  const auto narrow = [](const Scores& from, std::int8_t* to) {
    // Only the tags' lanes are written; the others keep the entry's zeros, so a word adds nothing
    // to the padding.
    for (std::size_t i = 0; i < kTagCount; ++i)
      to[i] = static_cast<std::int8_t>(std::clamp<int>(from.of[i], -kWeightLimit, kWeightLimit));
  };
  narrow(scores.current, entry.current);
  narrow(scores.previous, entry.previous);
  narrow(scores.next, entry.next);
  if (key.size() > 8) side.keys.append(key);
  ++side.count;
}

const WordTagger::WordEntry* WordTagger::Find(const Side& side, std::string_view key, const SideKey& side_key) const {
  if (side.entries.empty()) return nullptr;
  const std::uint32_t check = CheckOf(side_key.hash);
  const std::size_t mask = side.entries.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(side_key.hash >> 40) & mask;; at = (at + 1) & mask) {
    const WordEntry& slot = side.entries[at];
    if (slot.check == 0) return nullptr;
    // Check and length are compared first because they lie in the slot. The key still decides,
    // since different keys may share both.
    if (slot.check == check && slot.length == key.size() &&
        (key.size() <= 8 ? slot.key == side_key.head
                         : std::string_view(side.keys).substr(slot.key, slot.length) == key))
      return &slot;
  }
}

void WordTagger::Prefetch(Direction from, std::uint64_t hash) const {
  const Side& side = SideOf(*this, from);
  if (!side.entries.empty())
    parlavo::Prefetch(&side.entries[static_cast<std::size_t>(hash >> 40) & (side.entries.size() - 1)]);
}

void WordTagger::ScoresOf(Direction from, std::string_view key, const SideKey& side_key, WordClasses::Kind kind,
                          WordScores& scores) const {
  const Side& side = SideOf(*this, from);
  // A row's current weights already include its endings', so endings are looked up only for a word
  // without a row. Either branch overwrites whatever `scores` held before.
  if (const WordEntry* entry = Find(side, key, side_key)) {
    Widen(entry->current, scores.current);
    Widen(entry->previous, scores.previous);
    Widen(entry->next, scores.next);
  } else {
    scores = WordScores();
    for (const std::size_t length : kEndings)
      if (key.size() >= length)
        if (const Scores* ending = FindEnding(side, EndingOf(key, length))) scores.current.Add(*ending);
  }
  const WordScores& of_class = side.classes[static_cast<std::size_t>(kind)];
  scores.current.Add(of_class.current);
  scores.previous.Add(of_class.previous);
  scores.next.Add(of_class.next);
}

std::size_t WordTagger::memory_bytes() const {
  std::size_t bytes = sizeof *this;
  for (const Side& side : sides_)
    bytes += side.entries.capacity() * sizeof(WordEntry) + side.keys.capacity() +
             side.ending_slots.capacity() * sizeof(EndingSlot) + side.endings.capacity() * sizeof(Scores);
  return bytes;
}

}  // namespace parlavo
