// A dictionary, a text and a direction: the run completes, and every word's
// lookup equals the plain scans' (so wrong results are found, not only crashes).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "dictionary/dictionary.h"
#include "engine/linear_cascade.h"
#include "engine/lookup.h"
#include "engine/translation_run.h"
#include "text/decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto direction =
      input.ConsumeBool() ? parlavo::Direction::SpanishToEnglish : parlavo::Direction::EnglishToSpanish;
  parlavo::Dictionary dictionary;
  if (!dictionary.LoadBytes(input.ConsumeRandomLengthString(4096), "fuzz").ok()) return 0;
  const std::u32string text = parlavo::DecodeAuto(input.ConsumeRemainingBytesAsString()).text;

  parlavo::TranslationRun run;
  run.Start(text, direction);
  run.TranslateAll(dictionary);
  if (!run.complete() || run.CharsDone() > run.Text().size() || run.UnknownCount() > run.pieces()) __builtin_trap();

  // The same words as the run reads them would need its rules; any piece of
  // the text between spaces and line ends is a fair word for the cascade.
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(U" \r\n", start);
    if (end == std::u32string::npos) end = text.size();
    const std::u32string_view word = std::u32string_view(text).substr(start, std::min<std::size_t>(end - start, 64));
    const parlavo::Lookup fast = parlavo::LookupWord(dictionary, word, direction);
    const parlavo::Lookup slow = parlavo::LinearLookupWord(dictionary, word, direction);
    if (fast.text != slow.text || fast.unknown != slow.unknown) __builtin_trap();
    start = end + 1;
  }
  return 0;
}
