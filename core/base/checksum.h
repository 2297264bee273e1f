#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace parlavo {

// A fast 64-bit checksum that tells whether bytes changed; it is no defence
// against bytes chosen to collide. Every step is invertible, so bytes that
// differ in one place (a flipped bit, a changed word) always sum differently.
std::uint64_t Checksum(std::string_view bytes);

// The same checksum over bytes that come in parts.
class ChecksumStream {
 public:
  void Add(std::string_view bytes);
  std::uint64_t Sum() const;

 private:
  void AddBlock(const char* block);

  std::uint64_t lanes_[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                             0x082EFA98EC4E6C89ull};
  char tail_[32] = {};
  std::size_t tail_size_ = 0;
  std::uint64_t size_ = 0;
};

}  // namespace parlavo
