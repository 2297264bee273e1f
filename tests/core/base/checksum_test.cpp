#include "base/checksum.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace parlavo {
namespace {

// An image is summed as it is written, in parts of every size; a file is
// summed whole. Both must agree wherever the parts are cut.
TEST(Checksum, InPartsEqualsWhole) {
  std::string bytes(1000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 13);
  std::mt19937 random(1);
  for (int cutting = 0; cutting < 500; ++cutting) {
    ChecksumStream stream;
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t part = random() % 70;  // empty parts too
      stream.Add(std::string_view(bytes).substr(at, part));
      at += part;
    }
    ASSERT_EQ(stream.Sum(), Checksum(bytes)) << cutting;
  }
}

// Each step is invertible: one flipped bit anywhere always shows.
TEST(Checksum, EveryFlippedBitShows) {
  std::string bytes(100, 'a');
  const std::uint64_t sound = Checksum(bytes);
  for (std::size_t bit = 0; bit < 8 * bytes.size(); ++bit) {
    std::string flipped = bytes;
    flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
    ASSERT_NE(Checksum(flipped), sound) << bit;
  }
  EXPECT_NE(Checksum(bytes + '\0'), sound);
}

}  // namespace
}  // namespace parlavo
