#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/decoding.h"

namespace parlavo {

// Decodes a text that comes in pieces. A text read whole first comes with
// its encoding and line ends known. A stream's line ends are decided on its
// first line break (LF when that is a lone LF, else CR LF), and its encoding
// by its reader (Decide): until then its pieces are ASCII, the same in both.
// A UTF-8 sequence cut by the end of a piece waits for the next; a
// byte-order mark goes; a lone CR breaks a line, as a CR LF does.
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
  // when it contradicts the encoding chosen. `text` then holds the
  // characters before the faulty byte, as if the text ended there.
  bool Decode(std::string_view piece, const std::u32string*& text, std::string& error);
  // The end of the text: a CR held back is a line break of its own; false
  // when the text ends inside a UTF-8 sequence.
  bool Finish(const std::u32string*& text, std::string& error);

  // A stream's encoding, before the first piece beyond ASCII; a byte-order
  // mark that opens a UTF-8 text goes.
  void Decide(TextEncoding encoding, bool byte_order_mark) {
    encoding_ = encoding;
    if (encoding == TextEncoding::Utf8 && byte_order_mark && consumed_ == 0) skip_ = kByteOrderMarkSize;
  }
  // Empty while the stream's encoding is open.
  std::optional<TextEncoding> encoding() const { return encoding_; }
  bool unix_lines() const { return unix_lines_.value_or(false); }

 private:
  static constexpr std::size_t kByteOrderMarkSize = 3;
  void ChooseLineEnds(std::string_view piece);
  bool Contradiction(std::size_t offset, const std::u32string*& text, std::string& error);
  static bool HasLoneCr(std::string_view piece);
  void AppendBreakingLines(char32_t c);
  const std::u32string* BrokenLines(std::string_view piece);

  std::optional<TextEncoding> encoding_;
  std::size_t skip_ = 0;
  std::optional<bool> unix_lines_;
  std::size_t consumed_ = 0;  // bytes of the text decoded or carried so far
  std::string carry_;
  std::u32string decoded_;
  std::u32string text_;
  bool pending_cr_ = false;
};

// The encoding a stream's first piece beyond ASCII chooses: UTF-8 when it is
// valid UTF-8, a sequence cut by its end completed by the `next` bytes (up
// to three; fewer where the text ends, and a sequence the end cuts is not
// UTF-8), else Windows-1252.
TextEncoding PieceEncoding(std::string_view piece, std::string_view next);

}  // namespace parlavo
