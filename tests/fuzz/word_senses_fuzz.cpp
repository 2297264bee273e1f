// Any bytes as a word senses file: the table either loads them or says why
// and holds nothing; every form of the input's words the table finds passes
// its quick filter first (a run asks the filter alone of most words), and a
// sense found holds both its forms.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/word_senses.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  parlavo::WordSenses senses;
  const parlavo::Status status = parlavo::WordSenses::FromBytes(bytes, senses);
  if (!status.ok()) {
    if (status.message().empty() || !senses.empty()) __builtin_trap();
    return 0;
  }
  const std::u32string text = parlavo::utf8::Decode(bytes);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at;
    while (end < text.size() && text[end] != U' ' && text[end] != U'\n' && text[end] != U'/') ++end;
    const std::u32string_view word = std::u32string_view(text).substr(at, end - at);
    const std::u32string folded = parlavo::FoldedWord(word);
    for (const parlavo::Direction direction :
         {parlavo::Direction::EnglishToSpanish, parlavo::Direction::SpanishToEnglish}) {
      bool plural = false;
      const parlavo::WordSenses::Word* found = senses.Find(direction, folded, plural);
      if (!found) continue;
      if (!senses.MayHold(direction, word) || found->senses.empty()) __builtin_trap();
      for (const parlavo::WordSenses::Sense& sense : found->senses)
        if (sense.singular.empty() || sense.plural.empty()) __builtin_trap();
    }
    senses.IsTechnical(parlavo::Direction::EnglishToSpanish, folded);
    at = end + 1;
  }
  return 0;
}
