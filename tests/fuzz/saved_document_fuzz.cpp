// Any two texts as a saved document: both come back, in order, under their
// headings, the document holds no line end but CR LF, and it reads back into
// the two texts unless the original holds the translation's heading.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "text/decoding.h"
#include "text/document.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::u32string original = parlavo::DecodeAuto(input.ConsumeRandomLengthString()).text;
  const std::u32string translation = parlavo::DecodeAuto(input.ConsumeRemainingBytesAsString()).text;
  const std::u32string document = parlavo::SavedDocument(original, translation);

  const std::size_t at_original = document.find(original);
  if (at_original == std::u32string::npos) __builtin_trap();
  if (document.find(translation, at_original + original.size()) == std::u32string::npos) __builtin_trap();
  const std::u32string between = U"\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\n";
  if ((original + between).find(between) == original.size()) {
    const auto read = parlavo::ReadSavedDocument(document);
    if (!read || read->original != original || read->translation != translation) __builtin_trap();
  }
  // Reading the saved document back as a file keeps it as it is, when its texts had only CR LF line ends.
  const bool only_crlf = [&] {
    for (const std::u32string* t : {&original, &translation})
      for (std::size_t i = 0; i < t->size(); ++i)
        if (((*t)[i] == U'\r' && (i + 1 == t->size() || (*t)[i + 1] != U'\n')) ||
            ((*t)[i] == U'\n' && (i == 0 || (*t)[i - 1] != U'\r')))
          return false;
    return true;
  }();
  if (only_crlf && parlavo::OpenedText(parlavo::utf8::Encode(document)) != document) __builtin_trap();
  return 0;
}
