#include "batch/text_input.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/file_bytes.h"

namespace parlavo {
namespace {

std::string Reason() { return errno != 0 ? std::strerror(errno) : "unknown error"; }

// Reads `in` to its end in pieces; false when a read failed.
bool ReadPieces(std::istream& in, const std::function<bool(std::string_view)>& piece) {
  std::vector<char> buffer(TextInput::kPiece);
  errno = 0;
  try {
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
      if (!piece(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())))) return true;
  } catch (const std::exception&) {
    in.setstate(std::ios::badbit);
  }
  return !in.bad();
}

}  // namespace

bool TextInput::Scan(const std::string& name, std::istream& standard_input, TextScan& scan, std::string& error) {
  std::ifstream opened;
  std::istream* in = &standard_input;
  if (name != "-") {
    errno = 0;
    opened.open(name, std::ios::binary);
    if (!opened) {
      error = "cannot open \"" + name + "\": " + Reason();
      return false;
    }
    in = &opened;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(name, ignored)) file_ = name;
  }
  bool too_long = false, kept = true;
  const bool read = ReadPieces(*in, [&](std::string_view piece) {
    scan.Feed(piece);
    too_long = scan.longest_word_bytes() > kLongestWord;
    kept = too_long || !file_.empty() || Keep(piece, error);
    return !too_long && kept;
  });
  if (!read) {
    error = "cannot read the text: " + Reason();
    return false;
  }
  if (too_long) {
    error = "the text holds more than " + MegabytesText(kLongestWord) +
            " without a space or a line break: that is no text Parlavo translates";
    return false;
  }
  return kept;
}

bool TextInput::Keep(std::string_view piece, std::string& error) {
  if (!spill_ && kept_.size() + piece.size() <= kKeptInMemory) {
    kept_.append(piece);
    return true;
  }
  errno = 0;
  if (!spill_) {
    spill_.reset(std::tmpfile());
    if (!spill_ || std::fwrite(kept_.data(), 1, kept_.size(), spill_.get()) != kept_.size()) {
      error = "cannot keep the text in a temporary file: " + Reason();
      return false;
    }
    std::string().swap(kept_);
  }
  if (std::fwrite(piece.data(), 1, piece.size(), spill_.get()) != piece.size()) {
    error = "cannot keep the text in a temporary file: " + Reason();
    return false;
  }
  return true;
}

bool TextInput::Replay(const std::function<bool(std::string_view)>& piece, std::string& error) {
  if (!file_.empty()) {
    std::ifstream in(file_, std::ios::binary);
    if (in && ReadPieces(in, piece)) return true;
    error = "cannot read the text: " + Reason();
    return false;
  }
  if (spill_) {
    std::rewind(spill_.get());
    std::vector<char> buffer(kPiece);
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), spill_.get())) > 0;)
      if (!piece(std::string_view(buffer.data(), n))) return true;
    if (std::ferror(spill_.get())) {
      error = "cannot read the text back from its temporary file: " + Reason();
      return false;
    }
    return true;
  }
  for (std::size_t at = 0; at < kept_.size(); at += kPiece)
    if (!piece(std::string_view(kept_).substr(at, kPiece))) return true;
  return true;
}

}  // namespace parlavo
