// Any bytes as an `index` file: the store either loads them or says why,
// and every cell it holds can be read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dictionary/dictionary.h"
#include "engine/words/lookup.h"
#include "text/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  parlavo::Dictionary dictionary;
  const parlavo::Status status = dictionary.LoadBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!status.ok()) {
    if (status.message().empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const int lines = dictionary.LineCount();
  std::size_t total = 0;
  for (int i = 0; i <= lines; ++i)
    total += dictionary.Line(i).size() + dictionary.EnglishWord(i).size() + dictionary.SpanishWord(i).size();
  // Each stored English word, looked up, is found.
  for (int i = 0; i < lines && i < 64; ++i) {
    const auto english = parlavo::cp1252::Decode(dictionary.EnglishWord(i));
    if (!english.empty() && parlavo::LookupWord(dictionary, english, parlavo::Direction::EnglishToSpanish).unknown)
      __builtin_trap();
  }
  return total == static_cast<std::size_t>(-1);
}
