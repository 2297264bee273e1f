// Any bytes as a word forms file: the table either loads them or says why
// and holds nothing; each reading of the input's words, asked back of its
// lemma, gives a form, and its features' notation reads back as they are.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/word_forms.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  parlavo::WordForms forms;
  const parlavo::Status status = parlavo::WordForms::FromBytes(bytes, forms);
  if (!status.ok()) {
    if (status.message().empty() || !forms.empty()) __builtin_trap();
    return 0;
  }
  if (!parlavo::utf8::IsValid(bytes)) return 0;
  const std::u32string text = parlavo::utf8::Decode(bytes);
  std::vector<parlavo::WordForms::Analysis> analyses;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at;
    while (end < text.size() && text[end] != U' ' && text[end] != U'\n' && text[end] != U':') ++end;
    const std::u32string_view word = std::u32string_view(text).substr(at, end - at);
    for (const parlavo::Language language : {parlavo::Language::English, parlavo::Language::Spanish}) {
      forms.Analyses(language, word, analyses);
      for (const parlavo::WordForms::Analysis& a : analyses) {
        if (!forms.Form(language, a.lemma, a.features)) __builtin_trap();
        if (parlavo::ParseWordFeatures(parlavo::WordFeaturesText(a.features)) != a.features) __builtin_trap();
      }
    }
    at = end + 1;
  }
  return 0;
}
