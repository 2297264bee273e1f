#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/decoding.h"

namespace parlavo {

// Decodes a text that comes in pieces. A text read whole first comes with
// its encoding and line ends known. A stream's are decided as it comes:
// the encoding on the first piece that holds a byte above 127 (UTF-8 when
// that piece is valid UTF-8, else Windows-1252), and the line ends on its
// first line break (LF when that is a lone LF, else CR LF). A UTF-8
// sequence cut by the end of a piece waits for the next; a byte-order mark
// goes; a lone CR breaks a line, as a CR LF does.
class PieceDecoder {
 public:
  struct Known {
    TextEncoding encoding;
    bool byte_order_mark;
    bool unix_lines;
  };
  PieceDecoder() = default;
  explicit PieceDecoder(const Known& known)
      : encoding_(known.encoding),
        skip_(known.byte_order_mark && known.encoding == TextEncoding::Utf8 ? kByteOrderMarkSize : 0),
        unix_lines_(known.unix_lines) {}

  // The characters the piece completes; false, with the reason in `error`,
  // when it contradicts the encoding chosen.
  bool Decode(std::string_view piece, const std::u32string*& text, std::string& error);
  // The end of the text: a CR held back is a line break of its own; false
  // when the text ends inside a UTF-8 sequence.
  bool Finish(const std::u32string*& text, std::string& error);

  // Empty while every byte so far was ASCII (the same in both encodings).
  std::optional<TextEncoding> encoding() const { return encoding_; }
  // A stream's translation that needs a character beyond ASCII before the
  // text has chosen is written as UTF-8, and the rest of the text must agree.
  void ChooseUtf8() {
    if (!encoding_) encoding_ = TextEncoding::Utf8;
  }
  bool unix_lines() const { return unix_lines_.value_or(false); }

 private:
  static constexpr std::size_t kByteOrderMarkSize = 3;
  void Choose(std::string_view piece);
  bool Contradiction(std::size_t offset, std::string& error) const;
  static bool HasLoneCr(std::u32string_view text);
  void AppendBreakingLines(char32_t c);

  std::optional<TextEncoding> encoding_;
  std::size_t skip_ = 0;
  std::optional<bool> unix_lines_;
  std::size_t consumed_ = 0;  // bytes of the text decoded or carried so far
  std::string carry_;
  std::u32string decoded_;
  std::u32string text_;
  bool pending_cr_ = false;
};

}  // namespace parlavo
