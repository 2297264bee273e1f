#include "session/byte_run.h"

#include <algorithm>

#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {

namespace {

bool BeyondAscii(char32_t c) { return c > 127; }
bool BeyondAscii(char c) { return static_cast<unsigned char>(c) > 127; }

// Where the text's last word separator ends it, 0 for none.
std::size_t EndOfLastWord(std::u32string_view text) {
  const std::size_t at = text.find_last_of(U" \n");
  return at == text.npos ? 0 : at + 1;
}

}  // namespace

ByteRun::ByteRun(Translation characters, std::optional<PieceDecoder::Known> known, std::size_t block_size)
    : decoder_(known ? PieceDecoder(*known) : PieceDecoder()),
      run_(std::move(characters)),
      block_size_(std::max(block_size, kLongestSequence)) {}

Status ByteRun::Feed(std::string_view piece, std::string& bytes) {
  if (decoder_.encoding()) return Decode(piece, bytes);
  block_.append(piece);
  // A block is taken once the bytes that may end its last sequence are in.
  std::size_t taken = 0;
  while (!decoder_.encoding() && block_.size() - taken >= block_size_ + kLongestSequence - 1) {
    const std::string_view block = std::string_view(block_).substr(taken, block_size_);
    const Status status =
        TakeBlock(block, std::string_view(block_).substr(taken + block_size_, kLongestSequence - 1), bytes);
    taken += block_size_;
    if (!status.ok()) return status;
  }
  if (!decoder_.encoding()) {
    block_.erase(0, taken);
    return Status::Ok();
  }
  const std::string rest = block_.substr(taken);
  block_.clear();
  return Decode(rest, bytes);
}

Status ByteRun::Finish(std::string& bytes) {
  // The last bytes may make a whole block and a few beyond it.
  const std::string last = std::move(block_);
  block_.clear();
  std::string_view rest = last;
  while (!rest.empty()) {
    Status status = Status::Ok();
    if (decoder_.encoding()) {
      status = Decode(rest, bytes);
      rest = {};
    } else {
      const std::string_view block = rest.substr(0, block_size_);
      rest.remove_prefix(block.size());
      status = TakeBlock(block, rest, bytes);
    }
    if (!status.ok()) return status;
  }
  const std::u32string* text = nullptr;
  std::string error;
  const bool whole = decoder_.Finish(text, error);
  Run(*text, false);
  if (whole) run_.Feed(unended_, translation_);  // the end of the text ends its last word; a cut sequence cuts it
  unended_.clear();
  run_.Finish(translation_);
  Take(bytes);
  if (!decoder_.encoding()) Choose(TextEncoding::Utf8, false, bytes);
  return whole ? Status::Ok() : Status::Error(error);
}

Status ByteRun::TakeBlock(std::string_view block, std::string_view next, std::string& bytes) {
  if (std::any_of(block.begin(), block.end(), [](char c) { return BeyondAscii(c); })) {
    // Whether a word two blocks back or more has chosen UTF-8 is known once
    // the translation up to here is in.
    run_.Flush(translation_);
    Take(bytes);
    if (!decoder_.encoding())
      Choose(PieceEncoding(block, next), blocks_ == 0 && block.starts_with(utf8::kByteOrderMark), bytes);
    ++blocks_;
    return Decode(block, bytes);
  }
  const std::u32string* text = nullptr;
  std::string error;
  decoder_.Decode(block, text, error);  // ASCII: the same in both encodings
  Run(*text, !needing_block_);
  ++blocks_;
  Take(bytes);
  return Status::Ok();
}

Status ByteRun::Decode(std::string_view piece, std::string& bytes) {
  const std::u32string* text = nullptr;
  std::string error;
  const bool valid = decoder_.Decode(piece, text, error);
  Run(*text, false);
  if (valid) {
    Take(bytes);
    return Status::Ok();
  }
  unended_.clear();  // the faulty byte cuts its word
  run_.Finish(translation_);
  Take(bytes);
  return Status::Error(error);
}

// A word goes to the run once its separator has come.
void ByteRun::Run(std::u32string_view text, bool marked) {
  const std::size_t end = EndOfLastWord(text);
  if (end != 0 && !unended_.empty()) {
    run_.Feed(unended_, translation_);
    unended_.clear();
  }
  if (marked)
    run_.FeedMarked(text.substr(0, end), translation_);
  else
    run_.Feed(text.substr(0, end), translation_);
  unended_.append(text.substr(end));
}

void ByteRun::Take(std::string& bytes) {
  if (decoder_.encoding()) {
    Encode(translation_, bytes);
  } else if (beyond_ascii_) {
    held_.append(translation_);
  } else {
    const auto first =
        std::find_if(translation_.begin(), translation_.end(), [](char32_t c) { return BeyondAscii(c); });
    const std::size_t ascii = static_cast<std::size_t>(first - translation_.begin());
    Encode(std::u32string_view(translation_).substr(0, ascii), bytes);
    if (first != translation_.end()) {
      beyond_ascii_ = given_ + ascii;
      held_.assign(translation_, ascii);
    }
  }
  given_ += translation_.size();
  translation_.clear();
  while (const auto place = run_.TakeMark()) {
    if (beyond_ascii_ && !needing_block_ && *beyond_ascii_ < *place) needing_block_ = marks_taken_;
    ++marks_taken_;
  }
  if (!decoder_.encoding() && needing_block_ && blocks_ >= *needing_block_ + 2)
    Choose(TextEncoding::Utf8, false, bytes);
}

void ByteRun::Choose(TextEncoding encoding, bool byte_order_mark, std::string& bytes) {
  decoder_.Decide(encoding, byte_order_mark);
  Encode(held_, bytes);
  held_.clear();
  held_.shrink_to_fit();
}

std::string UnwritableNote(const Unwritable& unwritable) {
  const bool one = unwritable.characters == 1;
  return std::to_string(unwritable.characters) +
         (one ? " character of the translation has" : " characters of the translation have") +
         " no byte in Windows-1252, the text's encoding: " + (one ? "it was" : "each was") + " written as \"?\" (" +
         (one ? "on" : "the first on") + " line " + std::to_string(unwritable.first_line) + "); a UTF-8 text keeps " +
         (one ? "it" : "them");
}

void ByteRun::Encode(std::u32string_view translation, std::string& bytes) {
  const std::size_t start = bytes.size();
  const bool windows_1252 = decoder_.encoding() == TextEncoding::Cp1252;
  if (!windows_1252) {
    utf8::EncodeAppend(translation, bytes);
  } else if (!cp1252::EncodeAppend(translation, bytes)) {
    for (const char32_t c : translation) {
      const std::optional<unsigned char> byte = cp1252::FromUnicode(c);
      bytes.push_back(byte ? static_cast<char>(*byte) : '?');
      if (!byte && unwritable_.characters++ == 0) unwritable_.first_line = lines_written_ + 1;
      if (c == U'\n' && unwritable_.characters == 0) ++lines_written_;
    }
  }
  // The first unwritable character's line is known by the line breaks
  // before it, counted while the translation may still be Windows-1252.
  if (unwritable_.characters == 0 && decoder_.encoding() != TextEncoding::Utf8)
    lines_written_ += static_cast<std::uint64_t>(std::count(translation.begin(), translation.end(), U'\n'));
  // Until the text's first line break the translation holds none.
  if (decoder_.unix_lines())
    bytes.erase(std::remove(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(), '\r'), bytes.end());
}

}  // namespace parlavo
