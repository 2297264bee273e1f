#include "session/piece_decoder.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {

TextEncoding PieceEncoding(std::string_view piece, std::string_view next) {
  bool invalid = false;
  const std::size_t complete = utf8::CompletePrefix(piece, invalid);
  if (invalid) return TextEncoding::Cp1252;
  if (complete == piece.size()) return TextEncoding::Utf8;
  const std::string cut = std::string(piece.substr(complete)) + std::string(next);
  return utf8::CompletePrefix(cut, invalid) >= piece.size() - complete ? TextEncoding::Utf8 : TextEncoding::Cp1252;
}

void PieceDecoder::ChooseLineEnds(std::string_view piece) {
  if (unix_lines_) return;
  if (const std::size_t at = piece.find_first_of("\r\n"); at != piece.npos) unix_lines_ = piece[at] == '\n';
}

// The characters decoded before the fault stand as a text's last ones: a
// CR held back is a line break, since no LF follows it.
bool PieceDecoder::Contradiction(std::size_t offset, const std::u32string*& text, std::string& error) {
  text_.clear();
  for (const char32_t c : decoded_) AppendBreakingLines(c);
  if (pending_cr_) text_.append(U"\r\n");
  pending_cr_ = false;
  text = &text_;
  error = "the text is not UTF-8 at byte " + std::to_string(offset) +
          " (counted from 0), though its encoding was chosen as UTF-8 before it: a stream's encoding is chosen "
          "on its first megabyte that holds a byte above 127, or as UTF-8 when its translation needs a letter "
          "beyond ASCII more than a megabyte before that";
  return false;
}

bool PieceDecoder::Decode(std::string_view piece, const std::u32string*& text, std::string& error) {
  ChooseLineEnds(piece);
  decoded_.clear();
  const std::size_t carried_from = consumed_ - carry_.size();
  consumed_ += piece.size();
  const std::size_t skipped = std::min(skip_, piece.size());
  piece.remove_prefix(skipped);
  skip_ -= skipped;
  if (encoding_ == TextEncoding::Cp1252) {
    cp1252::DecodeAppend(piece, decoded_);
  } else {  // UTF-8, or ASCII so far
    carry_.append(piece);
    bool invalid = false;
    const std::size_t complete = utf8::CompletePrefix(carry_, invalid);
    utf8::DecodeAppend(std::string_view(carry_).substr(0, complete), decoded_);
    carry_.erase(0, complete);
    if (invalid) return Contradiction(carried_from + skipped + complete, text, error);
  }
  text = BrokenLines(piece);
  return true;
}

bool PieceDecoder::Finish(const std::u32string*& text, std::string& error) {
  decoded_.clear();
  if (!carry_.empty()) return Contradiction(consumed_ - carry_.size(), text, error);
  text_.clear();
  if (pending_cr_) text_.append(U"\r\n");
  pending_cr_ = false;
  text = &text_;
  return true;
}

// Most texts hold no CR but in CR LF pairs: those pieces go as decoded.
// The piece's bytes tell, in either encoding: a CR is its own byte, never
// part of a sequence, and the bytes carried from the piece before hold none.
const std::u32string* PieceDecoder::BrokenLines(std::string_view piece) {
  if (!pending_cr_ && !HasLoneCr(piece)) return &decoded_;
  text_.clear();
  for (const char32_t c : decoded_) AppendBreakingLines(c);
  return &text_;
}

// A CR at the end may be the first half of a CR LF the next piece ends.
bool PieceDecoder::HasLoneCr(std::string_view piece) {
  for (std::size_t at = piece.find('\r'); at != piece.npos; at = piece.find('\r', at + 1))
    if (at + 1 == piece.size() || piece[at + 1] != '\n') return true;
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
