#include "engine/rules/english_sentence.h"

#include <cstdint>

#include "engine/rules/english_be.h"
#include "engine/rules/english_noun_phrase.h"
#include "engine/rules/english_perfect.h"
#include "engine/rules/sentence_words.h"

namespace parlavo {

void ApplyEnglishSentence(const RunOptions& options, RecordBatch& batch, std::size_t first, std::size_t end) {
  if (!options.classes) return;
  // The words asked begin with these: there, ago, am, is, was, been; have,
  // going, used; my, near, behind, inside, outside, after, under, far, top.
  constexpr std::uint32_t kAsked = rules::FirstLetters(U"taiwbhgumnoft");
  for (std::size_t r = first; r < end; ++r) {
    if (!rules::MayBeAsked(batch.records[r], kAsked)) continue;
    const std::uint64_t code = rules::TypedCode(batch.records[r]);
    ApplyEnglishBeAt(options, batch, first, end, r, code);
    ApplyEnglishPerfectAt(options, batch, first, end, r, code);
    ApplyEnglishNounPhraseAt(options, batch, first, end, r, code);
  }
}

}  // namespace parlavo
