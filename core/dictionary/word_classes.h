#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/status.h"
#include "dictionary/direction.h"

namespace parlavo {

// Which words are nouns and which adjectives in each language, as tagged
// prose uses each most often: what the word order rule needs to know. Kept
// beside the dictionary in a file of lines "es casa n" or "en white adj"
// (language, word, class; UTF-8); other lines are skipped. Words match as
// they do in the dictionary: case and accents folded.
class WordClasses {
 public:
  static constexpr const char* kFileName = "word-classes";
  static constexpr std::size_t kFileSizeLimit = std::size_t{16} * 1024 * 1024;

  enum class Kind : std::uint8_t { Other, Noun, Adjective };

  static WordClasses FromBytes(std::string_view bytes);
  static Status ReadFile(const std::filesystem::path& file, std::shared_ptr<const WordClasses>& classes);

  // The class of a word of the language a direction translates from.
  Kind Of(Direction from, std::u32string_view word) const;
  bool empty() const { return words_[0].empty() && words_[1].empty(); }

 private:
  std::unordered_map<std::u32string, Kind> words_[2];  // English, Spanish: folded word -> class
};

}  // namespace parlavo
