/*
 * Reads a text in pieces from a stream or a descriptor, behind one Read call. Open must come first
 * and settles which source is used; only a regular file gets an identity, a second pass and a
 * check for changes. Read gives an empty piece at the end of the text and returns false only for
 * errors.
 */
#include "batch/text_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

namespace parlavo {
namespace {

std::string Reason(int error) { return error != 0 ? std::strerror(error) : "unknown error"; }

}  // namespace

TextInput::~TextInput() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool TextInput::Open(const std::string& name, std::istream& standard_input, std::string& error) {
  if (name == "-") {
    stream_ = &standard_input;
    return true;
  }
  descriptor_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  // After a failed fstat the descriptor stays set, and the destructor closes it.
  if (descriptor_ < 0 || ::fstat(descriptor_, &opened_) != 0) {
    error = "cannot open \"" + name + "\": " + Reason(errno);
    return false;
  }
  if (S_ISDIR(opened_.st_mode)) {
    error = "cannot read the text: " + Reason(EISDIR);
    return false;
  }
  regular_ = S_ISREG(opened_.st_mode);
  return true;
}

std::optional<FileIdentity> TextInput::Identity() const {
  if (!regular_) return std::nullopt;
  return FileIdentity{opened_.st_dev, opened_.st_ino};
}

bool TextInput::Read(std::string& piece, std::string& error) {
  piece.resize(kPiece);
  std::size_t got = 0;
  if (stream_) {
    errno = 0;
    try {
      stream_->read(piece.data(), static_cast<std::streamsize>(piece.size()));
      got = static_cast<std::size_t>(stream_->gcount());
    } catch (const std::exception&) {
      stream_->setstate(std::ios::badbit);
    }
    // A short read at the end sets eofbit and failbit, which is no error: gcount tells what came,
    // and only badbit counts as a failure.
    if (stream_->bad()) {
      error = "cannot read the text: " + Reason(errno);
      return false;
    }
  } else {
    // A pipe or a terminal gives what it has: a piece is filled unless the
    // text ends. A regular file is read at an offset, so that it can be
    // read again from the same descriptor.
    while (got < piece.size()) {
      // pread leaves the descriptor's own position alone, so Rewind has only `offset_` to reset. A
      // pipe cannot be read at an offset.
      const ssize_t n = regular_ ? ::pread(descriptor_, piece.data() + got, piece.size() - got, offset_)
                                 : ::read(descriptor_, piece.data() + got, piece.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = "cannot read the text: " + Reason(errno);
        return false;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
      offset_ += n;
    }
  }
  piece.resize(got);
  return true;
}

bool TextInput::Unchanged() const {
  // True for a stream, a pipe or a device, where size and time are not compared.
  struct stat now {};
  return !regular_ || (::fstat(descriptor_, &now) == 0 && now.st_size == opened_.st_size &&
                       now.st_mtim.tv_sec == opened_.st_mtim.tv_sec && now.st_mtim.tv_nsec == opened_.st_mtim.tv_nsec);
}

}  // namespace parlavo
