#include "dictionary/beginning_filter.h"

#include <algorithm>
#include <vector>

namespace parlavo {

void BeginningFilter::Build(const KeyColumn& column, const HashKey& hash_key, std::size_t beginnings) {
  // Six bits each: the filter wrongly admits about one beginning in ten.
  auto words = std::make_shared<std::vector<std::uint64_t>>(std::max<std::size_t>(1, beginnings * 6 / 64), 0);
  words_ = *words;
  // Every beginning of every key, in line order, which reads the file's
  // bytes in order.
  for (std::uint32_t slot = 0; slot < column.Count(); ++slot) {
    const std::string_view key = column.Key(slot);
    std::uint64_t hash = hash_key.seed;
    for (std::size_t i = 0; i < key.size(); ++i) {
      hash = hash_key.Step(hash, column.Folded(key[i]));
      if (i + 1 >= kShortest) (*words)[Word(hash)] |= FilterBits(hash);
    }
  }
  storage_ = std::move(words);
}

void BeginningFilter::Write(ImageWriter& image) const { image.Add(words_); }

bool BeginningFilter::Read(ImageReader& image) {
  std::span<const std::uint64_t> words;
  if (!image.Read(words) || words.size() > 0xFFFF'FFFFu) return false;
  words_ = words;
  storage_.reset();
  return true;
}

}  // namespace parlavo
