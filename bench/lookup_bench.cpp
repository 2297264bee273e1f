// Load and translation speed on a 500,000-line dictionary, the batch
// command end to end, and the indexed cascade against the plain scans.
// Run by hand: build/bench/lookup_bench [--no-linear | --engine]
// --engine runs only the engine, five times each way (for a profiler).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bench_data.h"
#include "cache/dictionary_cache.h"
#include "child_process.h"
#include "dictionary/dictionary.h"
#include "engine/streamed_run.h"
#include "engine/words/lookup.h"
#include "reference/linear_cascade.h"
#include "text/cp1252.h"

namespace {

using namespace parlavo;
using Clock = std::chrono::steady_clock;
using bench::RunFigures;
using bench::RunProgram;

// The callers' lambdas hand results back through captured references, as only the time is
// returned. A steady clock keeps adjustments of the system time out of the figure.
double Seconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is a high-water mark that does not fall when memory is
  // freed, so it covers everything the process did before the call.
  return usage.ru_maxrss / 1024.0;
}

// The engine as both programs drive it: the text fed in pieces, each
// piece's translation taken away. Counts the words.
std::size_t Translate(const Dictionary& d, const std::u32string& text, Direction direction) {
  constexpr std::size_t kPiece = 65536;
  // One run takes all the pieces, because they are cut by length alone and a cut may fall inside a
  // word.
  StreamedRun run(d, direction);
  std::u32string output;
  for (std::size_t at = 0; at < text.size(); at += kPiece) {
    run.Feed(std::u32string_view(text).substr(at, kPiece), output);
    // Emptying the string after each piece keeps the output from piling up over the whole text.
    output.clear();
  }
  // The count is read only after Finish has told the run that no more text follows.
  run.Finish(output);
  return run.WordCount();
}

// parlavo-translate on one thread against the plain unordered_map
// translator, both directions, in the same run (jobs_bench measures more).
void RunBatchCommand(const std::filesystem::path& dir) {
  // Both files must already be in the folder: main writes them before it calls this.
  const std::string index = (dir / "index").string(), text = (dir / "text.txt").string();
  // The children keep the dictionary's image here, away from the user's cache.
  std::filesystem::remove_all(dir / "cache");
  // The folder was removed just above because main saves an image under cache/parlavo; the first
  // call below has to start without one. The children inherit the variable from this process.
  setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  std::ofstream(dir / "ten.txt") << "El perro come la manzana roja en la casa grande.\n";
  const std::vector<std::string> ten_words = {PARLAVO_TRANSLATE, "--index", index, (dir / "ten.txt").string()};
  const RunFigures first = RunProgram(dir / "out.txt", ten_words);
  // The same command again: only the image that the first call left behind makes the difference.
  const RunFigures next = RunProgram(dir / "out.txt", ten_words);
  std::printf(
      "a 10-word parlavo-translate call: %.3f s the first time (it builds and keeps the image), then %.3f s, "
      "peak %.0f MB (target 0.1 s)\n",
      first.seconds, next.seconds, next.peak_megabytes);
  // A build without the default dictionary skips this part, and the remaining figures are still
  // measured.
  if (std::filesystem::exists(DEFAULT_INDEX)) {
    // The image is summed in full before its first use: this is what that costs.
    const std::vector<std::string> default_ten = {PARLAVO_TRANSLATE, "--index", DEFAULT_INDEX,
                                                  (dir / "ten.txt").string()};
    // An untimed call first, so that the five timed ones find the image in place.
    RunProgram(dir / "out.txt", default_ten);
    std::vector<double> calls;
    for (int i = 0; i < 5; ++i) calls.push_back(RunProgram(dir / "out.txt", default_ten).seconds);
    std::sort(calls.begin(), calls.end());
    std::printf("a 10-word call with the default dictionary, its image cached: median %.3f s of 5 (target 0.1 s)\n",
                calls[2]);
  }
  for (const char* direction : {"es-en", "en-es"}) {
    // One job keeps the comparison thread for thread. The ratio printed is this time over the
    // reference's: 0.45 s against 0.50 s gives 0.90, and below 1 means faster.
    const RunFigures parlavo = RunProgram(
        dir / "out.txt", {PARLAVO_TRANSLATE, "--jobs", "1", "--index", index, "--direction", direction, text});
    const RunFigures reference = RunProgram(dir / "reference.txt", {REFERENCE_TRANSLATOR, index, direction, text});
    std::printf(
        "parlavo-translate %s, whole run: %.2f s, peak %.0f MB (exit %d); unordered_map reference %.2f s, "
        "%.0f MB; ratio %.2f (target 1.00 or less, 100 MB)\n",
        direction, parlavo.seconds, parlavo.peak_megabytes, parlavo.exit_status, reference.seconds,
        reference.peak_megabytes, parlavo.seconds / reference.seconds);
  }
  // Ten times the text: the memory must not grow with it.
  {
    std::ifstream one(text, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string words((std::istreambuf_iterator<char>(one)), std::istreambuf_iterator<char>());
    std::ofstream ten(dir / "text10.txt", std::ios::binary);
    // The space keeps the last word of one copy apart from the first word of the next.
    for (int i = 0; i < 10; ++i) ten << words << ' ';
  }
  const RunFigures ten = RunProgram(
      dir / "out10.txt", {PARLAVO_TRANSLATE, "--jobs", "1", "--index", index, (dir / "text10.txt").string()});
  std::printf("parlavo-translate es-en, 10,000,000 words: %.2f s, peak %.0f MB (exit %d; target 150 MB)\n", ten.seconds,
              ten.peak_megabytes, ten.exit_status);
  // The device never ends, so the run finishes only because TextInput's limit of 1 MiB without a
  // space or line feed refuses it. A nonzero exit is the expected outcome here.
  const RunFigures zeros =
      RunProgram(dir / "out-zero.txt", {PARLAVO_TRANSLATE, "--index", index, "/dev/zero"}, /*quiet=*/true);
  std::printf("parlavo-translate on /dev/zero: %.2f s, peak %.0f MB (exit %d, refused)\n", zeros.seconds,
              zeros.peak_megabytes, zeros.exit_status);
  // Only the two tenfold files are removed; the smaller ones stay in the folder after the program
  // ends.
  std::filesystem::remove(dir / "text10.txt");
  std::filesystem::remove(dir / "out10.txt");
}

}  // namespace

int main(int argc, char** argv) {
  // An argument other than the two known modes is not rejected: the full benchmark runs.
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool skip_linear = mode == "--no-linear";
  constexpr std::size_t kLines = 500000, kWords = 1000000, kCutLines = 20000, kCutWords = 20000;
  const bench::BenchData data = bench::MakeBenchData(kLines, kWords);
  const auto dir = std::filesystem::temp_directory_path() / "parlavo-bench";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "index", std::ios::binary) << data.dictionary;
  std::ofstream(dir / "text.txt", std::ios::binary) << data.text;
  std::printf("data: %zu dictionary lines (%.1f MB), %zu words of text (%.1f MB) in %s\n", kLines,
              data.dictionary.size() / 1e6, kWords, data.text.size() / 1e6, dir.c_str());

  // This mode returns before the load, cache, batch and linear parts, so a profile holds little
  // beyond preparing the data and translating.
  if (mode == "--engine") {
    Dictionary d;
    d.LoadIndex(dir / "index");
    const std::u32string text = cp1252::Decode(data.text);
    for (Direction direction : {Direction::SpanishToEnglish, Direction::EnglishToSpanish}) {
      std::vector<double> rates;
      for (int i = 0; i < 5; ++i) {
        std::size_t words = 0;
        const double seconds = Seconds([&] { words = Translate(d, text, direction); });
        rates.push_back(words / seconds / 1e6);
      }
      // In ascending order the middle of five is the median, while the first and last give the
      // slowest and fastest rate for the printed range.
      std::sort(rates.begin(), rates.end());
      std::printf("engine %s: median %.2f million words/s (of 5 runs: %.2f to %.2f; target 3)\n",
                  direction == Direction::SpanishToEnglish ? "es-en" : "en-es", rates[2], rates[0], rates[4]);
    }
    return 0;
  }

  {
    std::vector<double> loads;
    std::size_t store = 0;
    for (int i = 0; i < 5; ++i) {
      // A new dictionary for each round makes every load start from nothing.
      Dictionary one_way;
      loads.push_back(
          Seconds([&] { one_way.LoadIndex(dir / "index", IndexOptions::Only(Direction::SpanishToEnglish)); }));
      store = one_way.MemoryBytes();
    }
    std::sort(loads.begin(), loads.end());
    // The second ratio is memory against file size: a 40 MB store for a 10 MB index prints 4.0.
    std::printf(
        "load for one direction, as parlavo-translate does: median %.3f s of 5 (target 0.2 s), store %.0f MB = %.1f "
        "bytes per byte of index (target 4)\n",
        loads[2], store / 1e6, double(store) / data.dictionary.size());
  }
  // Loaded without the one-direction option, since the translations below need both directions
  // from this same object.
  Dictionary d;
  const double load = Seconds([&] { d.LoadIndex(dir / "index"); });
  std::printf("load for both directions, as the window does (read, split, fold, index):  %.3f s, store %.0f MB\n", load,
              d.MemoryBytes() / 1e6);
  {
    DictionaryCache cache(dir / "cache" / "parlavo");
    // Filling this dictionary is not timed; it only supplies what SaveImage writes.
    Dictionary first;
    cache.Load(first, dir / "index");
    const double save = Seconds([&] { cache.SaveImage(first); });
    // A second, empty dictionary, so that the timed load cannot lean on what the first already
    // holds.
    Dictionary next;
    const double read = Seconds([&] { cache.Load(next, dir / "index"); });
    std::printf("its image: written in %.3f s, read in place by the next start in %.3f s (target 0.2 s)\n", save, read);
  }

  const std::u32string text = cp1252::Decode(data.text);
  for (Direction direction : {Direction::SpanishToEnglish, Direction::EnglishToSpanish}) {
    std::size_t words = 0;
    const double seconds = Seconds([&] { words = Translate(d, text, direction); });
    std::printf("translate %s: %zu words in %.3f s = %.2f million words/s\n",
                direction == Direction::SpanishToEnglish ? "es-en" : "en-es", words, seconds, words / seconds / 1e6);
  }
  // Taken after both dictionaries and the decoded text have been in memory, so it is the peak of
  // the benchmark, not of one translation.
  std::printf("peak memory of this process: %.0f MB\n", PeakMegabytes());
  RunBatchCommand(dir);

  if (skip_linear) return 0;

  // The same lookups, indexed and linear, on a 20,000-line cut.
  std::size_t cut_at = 0;
  // Each step moves just past the next CR LF, so the cut ends on a whole line. The dictionary must
  // have at least kCutLines lines: a failed find would wrap around to position 1 and start over.
  for (std::size_t i = 0; i < kCutLines; ++i) cut_at = data.dictionary.find("\r\n", cut_at) + 2;
  Dictionary small;
  small.LoadBytes(data.dictionary.substr(0, cut_at));
  std::vector<std::u32string> words;
  // The loop stops on the number of words alone. At the end of the text, end is npos and end + 1
  // wraps to 0, so a text that is too short would be read again from its beginning.
  for (std::size_t start = 0; words.size() < kCutWords;) {
    const std::size_t end = text.find_first_of(U" \r\n", start);
    std::u32string word = text.substr(start, end - start);
    // "casa," is looked up as "casa". Neighbouring separators such as CR LF give an empty word,
    // which the next line drops.
    std::erase_if(word, [](char32_t c) { return c == U'.' || c == U','; });
    if (!word.empty()) words.push_back(word);
    start = end + 1;
  }
  std::size_t found_fast = 0, found_slow = 0;
  // Adding up the hits uses each result, so the lookups cannot be dropped as idle work. Both ways
  // get the same words and dictionary, and the two counts are printed side by side to be compared.
  const double fast = Seconds([&] {
    for (const auto& w : words) found_fast += !LookupWord(small, w, Direction::SpanishToEnglish).unknown;
  });
  const double slow = Seconds([&] {
    for (const auto& w : words) found_slow += !LinearLookupWord(small, w, Direction::SpanishToEnglish).unknown;
  });
  // The speed-up is linear time over indexed time: 8 s against 0.01 s prints 800x.
  std::printf("20,000-line cut, %zu words: indexed %.4f s, linear %.2f s, speed-up %.0fx (found %zu / %zu)\n",
              words.size(), fast, slow, slow / fast, found_fast, found_slow);
  return 0;
}
