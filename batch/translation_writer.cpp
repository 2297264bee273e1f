#include "batch/translation_writer.h"

#include <algorithm>
#include <cerrno>

#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {

void AppendEncoded(std::u32string& translation, PieceDecoder& decoder, std::string& bytes) {
  if (!decoder.encoding() && std::any_of(translation.begin(), translation.end(), [](char32_t c) { return c > 127; }))
    decoder.ChooseUtf8();
  const std::size_t start = bytes.size();
  if (decoder.encoding() != TextEncoding::Cp1252)
    utf8::EncodeAppend(translation, bytes);
  else
    cp1252::EncodeAppend(translation, bytes);  // only text and dictionary: every character has its byte
  translation.clear();
  // Until the text's first line break the translation holds none.
  if (decoder.unix_lines()) bytes.erase(std::remove(bytes.begin() + start, bytes.end(), '\r'), bytes.end());
}

bool TranslationWriter::Write(std::u32string& translation, PieceDecoder& decoder) {
  bytes_.clear();
  AppendEncoded(translation, decoder, bytes_);
  errno = 0;
  out_.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
  return static_cast<bool>(out_);
}

}  // namespace parlavo
