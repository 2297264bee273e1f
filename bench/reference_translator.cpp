// The yardstick for parlavo-translate: one std::unordered_map lookup per
// word, no cascade, no encodings, no statistics. Run by lookup_bench, which
// prints parlavo-translate's time beside this one's.
//   reference_translator INDEX es-en|en-es FILE > OUT
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// Binary mode keeps each \r, which main needs to find the line ends. A file that cannot be opened
// reads as empty.
std::string ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The unsigned char parameter matters: tolower is undefined for the negative values a plain char
// can hold. No locale is set here, so only A to Z change and accented letters stay as they are.
std::string Lower(std::string_view word) {
  std::string lower(word);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  // Any direction other than es-en counts as en-es.
  const bool from_spanish = std::string_view(argv[2]) == "es-en";
  const std::string index = ReadAll(argv[1]);
  std::unordered_map<std::string, std::string> words;
  for (std::size_t start = 0; start < index.size();) {
    std::size_t end = index.find('\r', start);
    if (end == std::string::npos) end = index.size();
    const std::string_view line = std::string_view(index).substr(start, end - start);
    if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
      const std::string_view english = line.substr(0, colon), spanish = line.substr(colon + 1);
      // For es-en the line "dog:perro" stores perro with dog as its translation. emplace leaves an
      // existing key alone, so the first line for a word wins.
      words.emplace(Lower(from_spanish ? spanish : english), std::string(from_spanish ? english : spanish));
    }
    // Skips \r and \n; after a last line without them it passes the size and ends the loop.
    start = end + 2;
  }

  const std::string text = ReadAll(argv[3]);
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find_first_of(" \n", start);
    if (end == std::string::npos) end = text.size();
    const std::string_view word = std::string_view(text).substr(start, end - start);
    const auto found = words.find(Lower(word));
    // Punctuation stays part of the word, so "casa," misses an entry for "casa" and is copied
    // unchanged.
    out.append(found != words.end() ? std::string_view(found->second) : word);
    out.push_back(end < text.size() ? text[end] : ' ');
    start = end + 1;
  }
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
