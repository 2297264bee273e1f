#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <span>
#include <string_view>
#include <type_traits>

#include "base/checksum.h"

namespace parlavo {

// A flat block of arrays that is read in place, without copying: each array
// is its length followed by its items, and starts 8-byte aligned.
class ImageWriter {
 public:
  explicit ImageWriter(std::ostream& out) : out_(out) {}

  template <typename T>
  void Add(std::span<const T> items) {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 8);
    AddNumber(items.size());
    Write(reinterpret_cast<const char*>(items.data()), items.size_bytes());
    static constexpr char kPadding[8] = {};
    Write(kPadding, (8 - written_ % 8) % 8);
  }
  void AddNumber(std::uint64_t value) { Write(reinterpret_cast<const char*>(&value), sizeof value); }

  // The place of the checksum of everything else, before it and after it,
  // which Seal writes there once it is all written: the stream must be
  // seekable.
  void AddChecksumPlace() {
    checksum_at_ = out_.tellp();
    summing_ = false;
    AddNumber(0);
    summing_ = true;
  }
  void Seal() {
    const std::uint64_t sum = checksum_.Sum();
    const auto end = out_.tellp();
    out_.seekp(checksum_at_);
    out_.write(reinterpret_cast<const char*>(&sum), sizeof sum);
    out_.seekp(end);
  }

 private:
  void Write(const char* bytes, std::size_t count) {
    out_.write(bytes, static_cast<std::streamsize>(count));
    if (summing_) checksum_.Add({bytes, count});
    written_ += count;
  }
  std::ostream& out_;
  std::size_t written_ = 0;
  std::ostream::pos_type checksum_at_ = 0;
  bool summing_ = true;
  ChecksumStream checksum_;
};

// Reads what ImageWriter wrote, from bytes that must start 8-byte aligned.
// Every read checks that it stays inside the bytes, so a damaged or crafted
// image fails to read instead of reading beyond its end.
class ImageReader {
 public:
  explicit ImageReader(std::string_view bytes) : bytes_(bytes) {}

  bool ReadNumber(std::uint64_t& value) {
    if (bytes_.size() - position_ < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + position_, sizeof value);
    position_ += sizeof value;
    return true;
  }
  template <typename T>
  bool Read(std::span<const T>& items) {
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 8);
    std::uint64_t count = 0;
    if (!ReadNumber(count) || count > (bytes_.size() - position_) / sizeof(T)) return false;
    if (reinterpret_cast<std::uintptr_t>(bytes_.data() + position_) % alignof(T) != 0) return false;
    items = {reinterpret_cast<const T*>(bytes_.data() + position_), static_cast<std::size_t>(count)};
    position_ += count * sizeof(T);
    const std::size_t padding = (8 - position_ % 8) % 8;
    if (bytes_.size() - position_ < padding) return false;
    position_ += padding;
    return true;
  }
  bool Read(std::string_view& text) {
    std::span<const char> chars;
    if (!Read(chars)) return false;
    text = {chars.data(), chars.size()};
    return true;
  }
  // Whether the bytes, read and unread, are what the checksum that follows
  // says: checked before anything is trusted, since no check of sizes
  // catches a changed value.
  bool ReadChecksumOfTheRest() {
    const std::size_t at = position_;
    std::uint64_t sum = 0;
    if (!ReadNumber(sum)) return false;
    ChecksumStream all;
    all.Add(bytes_.substr(0, at));
    all.Add(bytes_.substr(position_));
    return all.Sum() == sum;
  }
  bool AtEnd() const { return position_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace parlavo
