// Any bytes as the body of a dictionary image whose header is sound and
// sums them (as a crafted image would): the store either refuses them or
// reads them, and then every cell and lookup stays inside the image.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/checksum.h"
#include "dictionary/dictionary.h"
#include "engine/words/lookup.h"

namespace {

constexpr std::size_t kChecksumAt = 13 * 8;
constexpr std::size_t kHeaderBytes = kChecksumAt + 8;

const std::string& SoundHeader() {
  static const std::string header = [] {
    parlavo::Dictionary dictionary;
    dictionary.LoadBytes("house:casa\r\n");
    std::ostringstream out;
    dictionary.WriteImage(out, {});
    return out.str().substr(0, kHeaderBytes);
  }();
  return header;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& header = SoundHeader();
  auto words = std::make_shared<std::vector<std::uint64_t>>((header.size() + size + 7) / 8);
  char* bytes = reinterpret_cast<char*>(words->data());
  std::memcpy(bytes, header.data(), header.size());
  if (size > 0) std::memcpy(bytes + header.size(), data, size);
  parlavo::ChecksumStream summed;  // all but the checksum's own place
  summed.Add(std::string_view(bytes, kChecksumAt));
  summed.Add(std::string_view(bytes + header.size(), size));
  const std::uint64_t sum = summed.Sum();
  std::memcpy(bytes + kChecksumAt, &sum, sizeof sum);
  parlavo::Dictionary dictionary;
  if (!dictionary.ReadImage(std::string_view(bytes, header.size() + size), words, {})) return 0;
  std::size_t total = 0;
  for (int i = -1; i <= dictionary.LineCount(); ++i)
    total += dictionary.Line(i).size() + dictionary.EnglishWord(i).size() + dictionary.SpanishWord(i).size();
  for (const char32_t* word : {U"casa", U"casas", U"house", U"houses", U"él", U"cas", U"casamiento", U"a", U""})
    for (auto direction : {parlavo::Direction::SpanishToEnglish, parlavo::Direction::EnglishToSpanish})
      total += parlavo::LookupWord(dictionary, word, direction).text.size();
  return total == static_cast<std::size_t>(-1);
}
