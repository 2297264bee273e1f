#include "session/byte_run.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {

ByteRun::ByteRun(const Session& session, const RunChoices& choices, std::optional<PieceDecoder::Known> known)
    : decoder_(known ? PieceDecoder(*known) : PieceDecoder()), run_(session, choices, LineBreaks::CrLf) {}

Status ByteRun::Feed(std::string_view piece, std::string& bytes) {
  const std::u32string* text = nullptr;
  if (std::string error; !decoder_.Decode(piece, text, error)) return Fault(error, bytes);
  run_.Feed(*text, translation_);
  Encode(bytes);
  return Status::Ok();
}

Status ByteRun::Finish(std::string& bytes) {
  const std::u32string* text = nullptr;
  if (std::string error; !decoder_.Finish(text, error)) return Fault(error, bytes);
  run_.Feed(*text, translation_);
  run_.Finish(translation_);
  Encode(bytes);
  return Status::Ok();
}

// A run on one thread writes as it goes: the translation of what came
// before a fault is written on every thread count.
Status ByteRun::Fault(const std::string& error, std::string& bytes) {
  run_.Flush(translation_);
  Encode(bytes);
  return Status::Error(error);
}

void ByteRun::Encode(std::string& bytes) {
  if (!decoder_.encoding() && std::any_of(translation_.begin(), translation_.end(), [](char32_t c) { return c > 127; }))
    decoder_.ChooseUtf8();
  const std::size_t start = bytes.size();
  if (decoder_.encoding() != TextEncoding::Cp1252)
    utf8::EncodeAppend(translation_, bytes);
  else
    cp1252::EncodeAppend(translation_, bytes);  // only text and dictionary: every character has its byte
  translation_.clear();
  // Until the text's first line break the translation holds none.
  if (decoder_.unix_lines()) bytes.erase(std::remove(bytes.begin() + start, bytes.end(), '\r'), bytes.end());
}

}  // namespace parlavo
