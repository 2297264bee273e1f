// The tagger's cost: nanoseconds per word tagged on Debian prose, beside a
// word-by-word run of the same text; the table's size and load time.
// Run by hand, after ./run has built the default data:
// build/bench/tagger_bench [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "base/file_bytes.h"
#include "dictionary/dictionary.h"
#include "engine/streamed_run.h"
#include "tagging/text_tagger.h"
#include "text/cp1252.h"
#include "text/letter_case.h"
#include "text/utf8.h"

namespace {

using namespace parlavo;
using Clock = std::chrono::steady_clock;

// The work runs `rounds` times on whatever it captured, so a sum kept outside it goes on growing
// from round to round. At least one round is needed, or there is no middle element to return.
double Median(int rounds, const std::function<void()>& work) {
  std::vector<double> seconds;
  for (int i = 0; i < rounds; ++i) {
    const auto start = Clock::now();
    work();
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

// The New Maintainers' Guide in one language, its markup dropped, a
// paragraph a line, repeated to about a million words.
std::u32string Prose(const std::string& language) {
  std::string text;
  // [^>] also matches a line break, so a tag spread over two lines is dropped whole.
  const std::regex tag("<[^>]*>"), spaces("[ \t\r\n]+"), paragraph("</p>");
  for (const auto& entry : std::filesystem::directory_iterator("/usr/share/doc/maint-guide" +
                                                               std::string(language == "es" ? "-es" : "") + "/html")) {
    // For "en" a name such as ch01.en.html is kept; pages in other languages and other files are
    // passed over.
    if (!entry.path().string().ends_with("." + language + ".html")) continue;
    std::string page;
    if (!ReadFileBytes(entry.path(), page).ok()) continue;
    // Paragraph ends are marked before the tags go, since </p> would vanish with them. The mark is
    // not a line feed yet because the next step folds those into spaces:
    // "<p>Hola</p>\n<p>Mundo</p>" ends as " Hola\n Mundo\n".
    page = std::regex_replace(page, paragraph, "\x01");
    page = std::regex_replace(std::regex_replace(page, tag, " "), spaces, " ");
    std::replace(page.begin(), page.end(), '\x01', '\n');
    text += page;
  }
  // Besides telling main to skip the language, this return protects the loop below, which would
  // never end if it kept appending an empty text.
  if (text.empty() || !utf8::IsValid(text)) return {};
  const std::u32string once = utf8::Decode(text);
  std::u32string all;
  while (all.size() < 6'000'000) all += once;
  // Whole copies are appended, so the text runs past 6,000,000 characters by less than one copy.
  return all;
}

// The words of a text as a run would hand them to the tagger: folded,
// hashed and classed already, their keys one after another in memory.
struct Prepared {
  // The keys in `words` are views into this string. It must not change once they are set, and a
  // copied Prepared would still point into the original's string.
  std::string keys;
  std::vector<TaggerWord> words;
  std::vector<char> line_ends;  // after the word
};

Prepared Prepare(const std::u32string& text, const WordClasses& classes, Direction from) {
  Prepared prepared;
  // Places are kept as offsets because the key string may move while it grows; the views are made
  // in a second pass, once it is complete.
  std::vector<std::pair<std::size_t, std::size_t>> places;
  std::string key;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == U' ' || text[at] == U'\n')) ++at;
    std::size_t end = at;
    while (end < text.size() && text[end] != U' ' && text[end] != U'\n') ++end;
    if (end > at) {
      TaggerKeyOf(std::u32string_view(text).substr(at, end - at), key);
      // The offset is taken before the key is appended: the keys "el" and "perro" get (0, 2) and
      // (2, 5).
      places.emplace_back(prepared.keys.size(), key.size());
      prepared.keys += key;
      // The last word of a text that ends without a line feed gets 0 here; the timed loop closes
      // that line itself.
      prepared.line_ends.push_back(end < text.size() && text[end] == U'\n');
      TaggerWord word;
      // The capital has to come from the text, as the folded key no longer shows it.
      word.capital = IsCapitalLetter(text[at]);
      prepared.words.push_back(word);
    }
    at = end;
  }
  // The side key and the class are worked out here, outside the timed loop, so that the stream
  // figure covers tagging alone.
  for (std::size_t i = 0; i < prepared.words.size(); ++i) {
    TaggerWord& word = prepared.words[i];
    word.key = std::string_view(prepared.keys).substr(places[i].first, places[i].second);
    word.side = SideKeyOf(word.key);
    word.kind = classes.Of(from, cp1252::Decode(word.key));
  }
  return prepared;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::filesystem::path build = PARLAVO_BUILD_FOLDER;
  const std::filesystem::path table = build / "default-word-tagger", classes_file = build / "default-word-classes",
                              index = build / "default-index";
  std::string bytes;
  // The table and the classes are required, while a missing index only leaves out the comparison
  // at the end.
  if (!std::filesystem::exists(table) || !ReadFileBytes(classes_file, bytes).ok()) {
    std::fprintf(stderr, "tagger_bench: no %s or %s: ./run builds them\n", table.c_str(), classes_file.c_str());
    return 77;
  }
  const WordClasses classes = WordClasses::FromBytes(bytes);
  WordTagger tagger;
  // Every round loads into the same tagger, and the last load is the one used below.
  const double load = Median(rounds, [&] { WordTagger::Load(table, tagger); });
  std::printf(
      "table: %.1f MB on disk, %.1f MB in memory, %zu words with weights of their own; loaded in %.0f ms "
      "(median of %d)\n",
      std::filesystem::file_size(table) / 1e6, tagger.memory_bytes() / 1e6, tagger.words(), load * 1e3, rounds);
  Dictionary dictionary;
  // The index is read only if the file exists, and a failed load counts the same as no index.
  const bool have_index = std::filesystem::exists(index) && dictionary.LoadIndex(index).ok();
  for (const Direction from : {Direction::EnglishToSpanish, Direction::SpanishToEnglish}) {
    const char* language = from == Direction::EnglishToSpanish ? "en" : "es";
    const std::u32string text = Prose(language);
    if (text.empty()) {
      std::printf("%s: no New Maintainers' Guide to read (maint-guide, maint-guide-es)\n", language);
      continue;
    }
    const Prepared prepared = Prepare(text, classes, from);
    const std::size_t words = prepared.words.size();
    std::size_t sum = 0;  // so that no tag goes unused
    const double stream = Median(rounds, [&] {
      // A new stream for each round, so that no context is carried over from the end of the text
      // to its beginning.
      TagStream tags(tagger, from);
      for (std::size_t i = 0; i < words; ++i) {
        // The entry for the word 12 places ahead is requested early, so that it can arrive while
        // the words between are tagged. The test keeps the index in range: with 100 words the last
        // request is at i = 87, for word 99.
        if (i + 12 < words) tagger.Prefetch(from, prepared.words[i + 12].side.hash);
        // Push may return no tag, so the loop also collects what EndLine hands out at each line's
        // end.
        if (const std::optional<Tag> tag = tags.Push(prepared.words[i])) sum += static_cast<std::size_t>(*tag);
        if (prepared.line_ends[i])
          if (const std::optional<Tag> tag = tags.EndLine()) sum += static_cast<std::size_t>(*tag);
      }
      // Closes the last line when the text does not end with a line feed.
      if (const std::optional<Tag> tag = tags.EndLine()) sum += static_cast<std::size_t>(*tag);
    });
    const double whole = Median(rounds, [&] {
      // The same text again, but the splitting, folding and classing now fall inside the timed
      // work.
      TextTagger tags(tagger, &classes, from);
      std::vector<TaggedWord> out;
      for (std::size_t at = 0; at < text.size(); at += 65536) {
        tags.Feed(std::u32string_view(text).substr(at, 65536), out);
        sum += out.size();
        out.clear();
      }
      tags.Finish(out);
    });
    // Seconds over words, times 1e9: 0.05 s for 1,000,000 words prints 50.0 ns.
    std::printf(
        "%s, %zu words: the tagger %.1f ns a word given the run's keys and classes, %.1f ns a word from "
        "plain text (split, folded, classed)",
        language, words, stream / words * 1e9, whole / words * 1e9);
    if (have_index) {
      const double run = Median(rounds, [&] {
        // This run is given no tagger, so it is the base that the tagger's share is measured
        // against.
        StreamedRun translation(dictionary, from);
        std::u32string output;
        for (std::size_t at = 0; at < text.size(); at += 65536) {
          translation.Feed(std::u32string_view(text).substr(at, 65536), output);
          output.clear();
        }
        translation.Finish(output);
        sum += translation.WordCount();
      });
      // The share uses the stream time, not the plain-text one, because a run already has the
      // keys: 50 ms beside a run of 200 ms prints 25%.
      std::printf("; Word by Word Only %.1f ns a word, so the tagger adds %.0f%% to it", run / words * 1e9,
                  100 * stream / run);
    }
    // Printing a digit of the sum makes the results count as used, so the compiler cannot drop the
    // timed work; the digit itself is no measurement.
    std::printf(" (%zu)\n", sum % 10);
  }
  return 0;
}
