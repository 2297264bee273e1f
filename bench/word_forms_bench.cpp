// How long the word forms take to load, and a lookup each way: every word
// of the dictionary's two sides read as a form of its language, and every
// reading found made back into its form.
//   word_forms_bench [WORD_FORMS [INDEX]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_bytes.h"
#include "dictionary/word_forms.h"
#include "text/cp1252.h"
#include "text/letter_case.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The words of each side of `index`: letters only, in small letters.
void WordsOf(const std::string& index, std::vector<std::u32string> (&words)[2]) {
  const std::u32string text = parlavo::cp1252::Decode(index);
  std::size_t side = 0;
  std::u32string word;
  // Adds the gathered letters to the current side and starts afresh. An empty run adds nothing, so
  // separators in a row make no empty words.
  const auto end_word = [&] {
    if (!word.empty()) words[side].push_back(word);
    word.clear();
  };
  for (const char32_t c : text) {
    if (c == U':' || c == U'\r' || c == U'\n') {
      // The word is closed before the side changes, or it would be counted to the other language.
      // For "house:casa" and a line end, house goes to words[0] and casa to words[1]; a second
      // colon in the line stays on side 1.
      end_word();
      side = c == U':' ? 1 : 0;
    } else if (parlavo::IsSmallLetter(c) || parlavo::IsCapitalLetter(c)) {
      word.push_back(parlavo::FoldCase(c));
    } else {
      // Whatever is no letter also ends a word: "well-known" gives well and known.
      end_word();
    }
  }
  // The last word has no separator after it when the text ends without a line end.
  end_word();
}

// The memory this process holds, from /proc (Linux).
double ResidentMegabytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  long pages = 0, resident = 0;
  if (statm) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  // statm counts in pages, taken here as 4096 bytes each, so 256 of them make 1 MB. A statm that
  // cannot be opened or parsed gives 0.
  return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace parlavo;
  const std::filesystem::path file = argc > 1 ? argv[1] : DEFAULT_WORD_FORMS;
  const std::filesystem::path index = argc > 2 ? argv[2] : DEFAULT_INDEX;
  const double before = ResidentMegabytes();
  double after_first = before;
  WordForms forms;
  std::vector<double> loads;
  for (int i = 0; i < 5; ++i) {
    const auto start = Clock::now();
    if (const Status loaded = WordForms::Load(file, forms); !loaded.ok()) {
      std::fprintf(stderr, "word_forms_bench: %s\n", loaded.message().c_str());
      return 1;
    }
    loads.push_back(Seconds(start));
    // Measured after the first load only, so that memory the four repeats take or leave behind
    // does not enter the figure.
    if (i == 0) after_first = ResidentMegabytes();
  }
  // Sorting puts the median of the five times at loads[2]; another number of loads needs another
  // index there.
  std::sort(loads.begin(), loads.end());
  std::printf("%s: %.0f KB, %zu lemmas, %zu forms; loaded in %.1f ms (median of 5), %.1f MB in memory\n", file.c_str(),
              static_cast<double>(std::filesystem::file_size(file)) / 1024, forms.LemmaCount(), forms.FormCount(),
              loads[2] * 1000, after_first - before);

  std::string bytes;
  if (const Status read = ReadFileBytes(index, bytes); !read.ok()) {
    std::fprintf(stderr, "word_forms_bench: %s\n", read.message().c_str());
    return 1;
  }
  std::vector<std::u32string> words[2];  // English, Spanish
  WordsOf(bytes, words);
  std::vector<WordForms::Analysis> analyses;
  for (const Language language : {Language::English, Language::Spanish}) {
    const std::vector<std::u32string>& list = words[language == Language::English ? 0 : 1];
    std::vector<WordForms::Analysis> found;
    std::size_t read = 0;
    const auto start = Clock::now();
    // Readings are kept in the first round only, so each is made back once, while read counts over
    // all three rounds: both divisions by the list's size therefore take it three times.
    for (int round = 0; round < 3; ++round)
      for (const std::u32string& word : list) {
        forms.Analyses(language, word, analyses);
        read += !analyses.empty();
        if (round == 0) found.insert(found.end(), analyses.begin(), analyses.end());
      }
    const double reading = Seconds(start) / static_cast<double>(3 * list.size());
    std::size_t made = 0;
    const auto making_start = Clock::now();
    // Counts that a form came back, not that it equals the word it was read from.
    for (const WordForms::Analysis& a : found) made += forms.Form(language, a.lemma, a.features).has_value();
    const double making = Seconds(making_start) / static_cast<double>(std::max<std::size_t>(found.size(), 1));
    std::printf("%s: %zu words, %.0f%% read; %.0f ns a form read, %.0f ns a form made (%zu of %zu)\n",
                language == Language::English ? "English" : "Spanish", list.size(),
                100.0 * static_cast<double>(read) / static_cast<double>(3 * list.size()), reading * 1e9, making * 1e9,
                made, found.size());
  }
  return 0;
}
