#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/direction.h"
#include "dictionary/phrase_table.h"
#include "engine/lookup.h"

namespace parlavo {

// The rules of a run, shared by the whole-text run and the streamed one.
// A word ends at a space or a line feed; a line feed in first place of the
// (cleaned) text belongs to the first word.
inline bool EndsAWord(char32_t c, std::size_t position_in_text) {
  return c == U' ' || (c == U'\n' && position_in_text != 0);
}
// The word a piece looks up: at a line's end, without the CR of a CR LF.
inline std::u32string_view LookedUpWord(std::u32string_view word, bool line_end) {
  if (line_end && !word.empty() && word.back() == U'\r') word.remove_suffix(1);
  return word;
}

// What a run may be asked besides its text and direction.
struct RunOptions {
  // " ? ! . , ¿ ¡ at a word's edges stay in the translation, as brackets,
  // quotes, colons and semicolons always do; the statistics are the same.
  bool keep_punctuation = false;
  // Before the word cascade, the longest phrase of these that starts at the
  // word is taken whole; its words count as found. None: word by word only.
  std::shared_ptr<const PhraseTable> phrases = nullptr;
};

// How a text breaks its lines: a file's CR LF, or a text box's LF, which a
// run reads and counts as CR LF and writes back as LF.
enum class LineBreaks { CrLf, Lf };

// Emits one word's translation and its separator (a line break after a
// line's last word, whose CR is not part of it; else a space). Returns
// whether the word was unknown. A run that prepares its words ahead passes
// the prepared one.
// The marks at the word's edges are set aside for the lookup and put back.
bool TranslateWord(const DirectionIndex& index, std::u32string_view word, bool line_end, std::u32string& output,
                   const RunOptions& options, const PreparedWord* prepared = nullptr,
                   LineBreaks breaks = LineBreaks::CrLf);

// A word ahead of a run, with what the phrase step must know of it.
struct WordAhead {
  std::u32string_view word;  // as the run read it, with the CR of a line end
  bool line_end = false;
  bool mark_after = false;  // a mark was removed between it and the next word
};
// The phrase step: the longest phrase that starts at the first word ahead,
// never across a line end or a mark, emitted with its last word's
// separator; the case follows its first word as typed. Returns how many
// words it took: 0, none.
std::size_t TranslatePhrase(const PhraseTable& phrases, Direction direction, std::span<const WordAhead> ahead,
                            std::u32string& output, const RunOptions& options, LineBreaks breaks = LineBreaks::CrLf);

// The length of a text box's text as a run counts it, with the padding:
// characters, each line break two.
std::size_t RunLength(std::u16string_view text);

// One translation: the source text, cleaned and padded, read word by word;
// each word looked up and emitted with its separator. Knows nothing of any
// window: a dictionary, a text and a direction are all it needs.
class TranslationRun {
 public:
  static constexpr std::u32string_view kPadding = U"   ";

  // Resets every field; Text becomes the source followed by the padding, cleaned.
  void Start(std::u32string_view source, Direction direction, const RunOptions& options = {});

  // Reads, looks up and emits one word. Returns true when the run is complete.
  bool TranslateNextWord(const Dictionary& dictionary);

  // Translates the rest of the text; `progress` (if any) hears CharsDone and
  // the length of Text after every word.
  void TranslateAll(const Dictionary& dictionary,
                    const std::function<void(std::size_t chars_done, std::size_t length)>& progress = {});

  void Reset();

  bool complete() const { return complete_; }
  Direction direction() const { return direction_; }
  const std::u32string& Text() const { return text_; }
  const std::u32string& Output() const { return output_; }
  std::size_t CharsDone() const { return chars_done_; }
  std::size_t pieces() const { return pieces_; }
  std::size_t UnknownCount() const { return unknown_count_; }

 private:
  // The phrase step at the next word; false when no phrase starts there.
  bool TranslateNextPhrase();

  Direction direction_ = Direction::SpanishToEnglish;
  RunOptions options_;
  std::u32string text_;
  std::vector<bool> marks_;  // with phrases: where a mark was removed
  std::u32string output_;
  std::size_t chars_done_ = 0;
  std::size_t pieces_ = 0;
  std::size_t unknown_count_ = 0;
  std::size_t position_ = 0;  // where the next word starts
  bool complete_ = false;
};

}  // namespace parlavo
