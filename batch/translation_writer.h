#pragma once

#include <ostream>
#include <string>

#include "batch/piece_decoder.h"

namespace parlavo {

// Appends the translation of a run so far to `bytes`, in the text's encoding
// and line ends as the decoder knows them, and empties `translation`.
void AppendEncoded(std::u32string& translation, PieceDecoder& decoder, std::string& bytes);

// The same, written out; false when it could not be written.
class TranslationWriter {
 public:
  explicit TranslationWriter(std::ostream& out) : out_(out) {}

  bool Write(std::u32string& translation, PieceDecoder& decoder);

 private:
  std::ostream& out_;
  std::string bytes_;
};

}  // namespace parlavo
