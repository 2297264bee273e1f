/*
 * Turns pieces of bytes into characters. Each Decode first lets Choose settle what the piece can
 * settle, then decodes, carrying a cut UTF-8 sequence in carry_ and a final CR in pending_cr_ to
 * the next piece. Finish must come last, to give out the held CR. The text handed back lies in the
 * decoder's own buffers and lasts until the next call.
 */
#include "session/piece_decoder.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {

void PieceDecoder::Choose(std::string_view piece) {
  if (!unix_lines_) {
    if (const std::size_t at = piece.find_first_of("\r\n"); at != piece.npos) unix_lines_ = piece[at] == '\n';
  }
  if (encoding_) return;
  if (std::none_of(piece.begin(), piece.end(), [](char c) { return static_cast<unsigned char>(c) > 127; })) return;
  bool invalid = false;
  // A sequence cut at the piece's end is not invalid, so a piece whose only high byte is a final
  // E9 chooses UTF-8, while E9 before a line feed chooses Windows-1252.
  utf8::CompletePrefix(piece, invalid);
  encoding_ = invalid ? TextEncoding::Cp1252 : TextEncoding::Utf8;
  if (consumed_ == 0 && piece.starts_with(utf8::kByteOrderMark) && !invalid) skip_ = kByteOrderMarkSize;
}

bool PieceDecoder::Contradiction(std::size_t offset, std::string& error) const {
  error = "the text is not UTF-8 at byte " + std::to_string(offset) +
          " (counted from 0), though the translation was already written as UTF-8: a stream's encoding is "
          "chosen on its first megabyte that holds a byte above 127";
  return false;
}

bool PieceDecoder::Decode(std::string_view piece, const std::u32string*& text, std::string& error) {
  Choose(piece);
  decoded_.clear();
  // Where carry_ begins in the text: with 10 bytes consumed and 2 carried, 8. A fault is thus
  // reported at its place in the whole text, a skipped byte-order mark counted in.
  const std::size_t carried_from = consumed_ - carry_.size();
  consumed_ += piece.size();
  const std::size_t skipped = std::min(skip_, piece.size());
  piece.remove_prefix(skipped);
  skip_ -= skipped;
  if (encoding_ == TextEncoding::Cp1252) {
    for (const char c : piece) decoded_.push_back(cp1252::ToUnicode(static_cast<unsigned char>(c)));
  } else {  // UTF-8, or ASCII so far
    carry_.append(piece);
    bool invalid = false;
    const std::size_t complete = utf8::CompletePrefix(carry_, invalid);
    if (invalid) return Contradiction(carried_from + skipped + complete, error);
    utf8::DecodeAppend(std::string_view(carry_).substr(0, complete), decoded_);
    carry_.erase(0, complete);
  }
  text = &decoded_;
  // Most texts hold no CR but in CR LF pairs: those pieces go as decoded.
  if (!pending_cr_ && !HasLoneCr(decoded_)) return true;
  // A piece "a\r" followed by "\nb" gives "a" and then "\r\nb"; "a\rb" gives "a\r\nb".
  text_.clear();
  for (const char32_t c : decoded_) AppendBreakingLines(c);
  text = &text_;
  return true;
}

bool PieceDecoder::Finish(const std::u32string*& text, std::string& error) {
  if (!carry_.empty()) return Contradiction(consumed_ - carry_.size(), error);
  text_.clear();
  if (pending_cr_) text_.append(U"\r\n");
  pending_cr_ = false;
  text = &text_;
  return true;
}

// A CR at the end may be the first half of a CR LF the next piece ends.
bool PieceDecoder::HasLoneCr(std::u32string_view text) {
  for (std::size_t at = text.find(U'\r'); at != text.npos; at = text.find(U'\r', at + 1))
    if (at + 1 == text.size() || text[at + 1] != U'\n') return true;
  return false;
}

// A CR at a piece's end waits for the next piece's first character.
void PieceDecoder::AppendBreakingLines(char32_t c) {
  if (pending_cr_) {
    pending_cr_ = false;
    text_.append(U"\r\n");
    if (c == U'\n') return;
  }
  if (c == U'\r')
    pending_cr_ = true;
  else
    text_.push_back(c);
}

}  // namespace parlavo
