/*
 * Sums bytes in blocks of 32 over four lanes and holds the remainder in a tail until later bytes
 * fill it, so the sum does not depend on how the bytes were split between calls.
 */
#include "base/checksum.h"

#include <algorithm>
#include <cstring>

namespace parlavo {
namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

}  // namespace

// Four lanes, so that the multiplications do not wait for each other.
void ChecksumStream::AddBlock(const char* block) {
  for (int lane = 0; lane < 4; ++lane) {
    std::uint64_t word;
    std::memcpy(&word, block + 8 * lane, sizeof word);
    lanes_[lane] = Mix(lanes_[lane], word);
  }
}

void ChecksumStream::Add(std::string_view bytes) {
  // An empty view may hold a null pointer, which memcpy must not get.
  if (bytes.empty()) return;
  size_ += bytes.size();
  // With 10 bytes held, adding 30 takes 22 to fill the tail, sums that block and leaves 8 held.
  if (tail_size_ > 0) {
    const std::size_t taken = std::min(bytes.size(), sizeof tail_ - tail_size_);
    std::memcpy(tail_ + tail_size_, bytes.data(), taken);
    tail_size_ += taken;
    bytes.remove_prefix(taken);
    if (tail_size_ < sizeof tail_) return;
    AddBlock(tail_);
    tail_size_ = 0;
  }
  for (; bytes.size() >= sizeof tail_; bytes.remove_prefix(sizeof tail_)) AddBlock(bytes.data());
  std::memcpy(tail_, bytes.data(), bytes.size());
  tail_size_ = bytes.size();
}

// Changes no state, so more bytes may be added afterwards.
std::uint64_t ChecksumStream::Sum() const {
  std::uint64_t hash = Mix(Mix(Mix(lanes_[0], lanes_[1]), lanes_[2]), lanes_[3]);
  for (std::size_t at = 0; at < tail_size_; ++at) hash = Mix(hash, static_cast<unsigned char>(tail_[at]));
  return Mix(hash, size_);
}

std::uint64_t Checksum(std::string_view bytes) {
  ChecksumStream stream;
  stream.Add(bytes);
  return stream.Sum();
}

}  // namespace parlavo
