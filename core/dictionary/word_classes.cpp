#include "dictionary/word_classes.h"

#include "base/file_bytes.h"
#include "dictionary/index_file.h"
#include "text/accent_fold.h"
#include "text/letter_case.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

std::size_t Side(Direction from) { return from == Direction::EnglishToSpanish ? 0 : 1; }

void Fold(std::u32string_view word, std::u32string& key) {
  key.clear();
  for (const char32_t c : word) key.push_back(FoldAccent(FoldCase(c)));
}

}  // namespace

WordClasses WordClasses::FromBytes(std::string_view bytes) {
  WordClasses classes;
  std::u32string key;
  for (const std::string_view line : IndexFileLines(bytes)) {
    const std::size_t first = line.find(' '), second = line.rfind(' ');
    if (first == line.npos || first == second) continue;
    const std::string_view language = line.substr(0, first), kind = line.substr(second + 1);
    const std::size_t side = language == "en" ? 0 : language == "es" ? 1 : 2;
    const Kind of = kind == "n" ? Kind::Noun : kind == "adj" ? Kind::Adjective : Kind::Other;
    if (side == 2 || of == Kind::Other) continue;
    Fold(utf8::Decode(line.substr(first + 1, second - first - 1)), key);
    classes.words_[side].try_emplace(key, of);
  }
  return classes;
}

Status WordClasses::ReadFile(const std::filesystem::path& file, std::shared_ptr<const WordClasses>& classes) {
  std::string bytes;
  if (Status read = ReadFileBytes(file, bytes, kFileSizeLimit); !read.ok()) return read;
  classes = std::make_shared<const WordClasses>(FromBytes(bytes));
  return Status::Ok();
}

WordClasses::Kind WordClasses::Of(Direction from, std::u32string_view word) const {
  const auto& words = words_[Side(from)];
  if (words.empty()) return Kind::Other;
  thread_local std::u32string key;  // grown once, then reused
  Fold(word, key);
  const auto found = words.find(key);
  return found == words.end() ? Kind::Other : found->second;
}

}  // namespace parlavo
