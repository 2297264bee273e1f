// How long the dictionary window's search takes a keystroke: every
// beginning of a few words typed, over the default dictionary (or the file
// named), with the lines listed turned into the window's text as it does.
//   search_bench [INDEX]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/line_search.h"
#include "engine/words/lookup.h"
#include "text/cp1252.h"

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace parlavo;
  const std::string file = argc > 1 ? argv[1] : DEFAULT_INDEX;
  Dictionary dictionary;
  if (const Status loaded = dictionary.LoadIndex(file); !loaded.ok()) {
    std::fprintf(stderr, "search_bench: %s\n", loaded.message().c_str());
    return 1;
  }
  auto start = std::chrono::steady_clock::now();
  const LineSearch search(dictionary);
  std::printf("dictionary: %d lines; search prepared in %.1f ms\n", dictionary.LineCount(), MillisecondsSince(start));

  const std::u32string words[] = {U"casa", U"translation", U"árbol", U"e", U"configuración", U"zzzz"};
  std::vector<double> keystrokes;
  for (const std::u32string& word : words) {
    for (std::size_t n = 1; n <= word.size(); ++n) {
      const std::u32string typed = word.substr(0, n);
      start = std::chrono::steady_clock::now();
      const LineSearch::Result found = search.Find(typed, 1000);
      std::size_t shown = 0;  // what the table reads of the lines listed
      for (const int line : found.lines)
        for (const char c : dictionary.Line(line)) shown += cp1252::ToUnicode(static_cast<unsigned char>(c)) != 0;
      for (const Direction direction : {Direction::SpanishToEnglish, Direction::EnglishToSpanish})
        shown += WinningMatch(dictionary.Index(direction), typed).has_value();
      keystrokes.push_back(MillisecondsSince(start));
      if (shown == static_cast<std::size_t>(-1)) std::puts("");  // keeps the work
    }
  }
  std::sort(keystrokes.begin(), keystrokes.end());
  double total = 0;
  for (const double ms : keystrokes) total += ms;
  std::printf("keystrokes: %zu; mean %.1f ms, median %.1f ms, slowest %.1f ms (aim: under 50 ms)\n", keystrokes.size(),
              total / static_cast<double>(keystrokes.size()), keystrokes[keystrokes.size() / 2], keystrokes.back());
  return 0;
}
