// parlavo-translate on every core: 1 million words with a 500,000-line
// dictionary (its image cached) with --jobs 1 and --jobs 2 in the same run,
// beside `wc -w` over the same file; then 10 million words; then a phrase
// table of a million lines.
// Run by hand: build/bench/jobs_bench [ROUNDS]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench_data.h"
#include "child_process.h"

namespace {

using parlavo::bench::RunFigures;
using parlavo::bench::RunProgram;

// The median time of `rounds` runs (the machine's slow spells fall outside
// it), with the largest peak.
RunFigures Median(int rounds, const std::filesystem::path& out, const std::vector<std::string>& arguments) {
  std::vector<RunFigures> runs;
  for (int i = 0; i < rounds; ++i) runs.push_back(RunProgram(out, arguments));
  // Ordering by time alone lets the middle element stand for the typical run. With 5 rounds that
  // is index 2, and with 4 it is also index 2, the slower of the two middle runs. At least one run
  // is needed, which main ensures by raising ROUNDS to 1.
  std::sort(runs.begin(), runs.end(), [](const RunFigures& a, const RunFigures& b) { return a.seconds < b.seconds; });
  RunFigures median = runs[runs.size() / 2];
  // Memory is held against a ceiling, so the worst run counts here and not the one with the median
  // time.
  for (const RunFigures& run : runs) median.peak_megabytes = std::max(median.peak_megabytes, run.peak_megabytes);
  // One failing run must show even when the median run succeeded: statuses 0, 0, 1 give 1.
  for (const RunFigures& run : runs) median.exit_status = std::max(median.exit_status, run.exit_status);
  return median;
}

bool SameFiles(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::ifstream one(a, std::ios::binary), other(b, std::ios::binary);
  // Both ends are passed, so a file that is merely the beginning of the other counts as different.
  // The bytes are compared as they stream in, without holding either file in memory.
  return std::equal(std::istreambuf_iterator<char>(one), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(other), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  // An argument that is no number becomes 0 through atoi and is then raised to 1, so Median has a
  // run to pick.
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  constexpr std::size_t kLines = 500000, kWords = 1000000;
  const parlavo::bench::BenchData data = parlavo::bench::MakeBenchData(kLines, kWords);
  const auto dir = std::filesystem::temp_directory_path() / "parlavo-jobs-bench";
  std::filesystem::create_directories(dir);
  const std::string index = (dir / "index").string(), text = (dir / "text.txt").string(),
                    text10 = (dir / "text10.txt").string();
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // child opens it.
  std::ofstream(index, std::ios::binary) << data.dictionary;
  std::ofstream(text, std::ios::binary) << data.text;
  {
    // The enclosing block closes this stream before the first child starts. Writing the copies
    // straight out avoids holding the tenfold text in memory.
    std::ofstream ten(text10, std::ios::binary);
    for (int i = 0; i < 10; ++i) ten << data.text;
  }
  // The children keep the dictionary's image here, away from the user's cache.
  setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  std::printf("%u cores; %zu dictionary lines, %zu words (%.1f MB); median of %d runs each\n",
              std::thread::hardware_concurrency(), kLines, kWords, data.text.size() / 1e6, rounds);

  // Each caller gives its own output name, since later runs with the same name would replace the
  // file; out1.txt and out2.txt must both survive for SameFiles.
  const auto run = [&](const char* jobs, const std::string& file, const std::string& out) {
    return Median(rounds, dir / out, {PARLAVO_TRANSLATE, "--jobs", jobs, "--index", index, file});
  };
  // Left untimed on purpose: otherwise the first --jobs 1 round would also pay for building the
  // image, and with ROUNDS at 1 that would be the whole figure.
  RunProgram(dir / "warm.txt", {PARLAVO_TRANSLATE, "--index", index, text});  // builds and keeps the image
  const RunFigures one = run("1", text, "out1.txt");
  const RunFigures two = run("2", text, "out2.txt");
  const RunFigures count = Median(rounds, dir / "wc.txt", {"/usr/bin/wc", "-w", text});
  // The speed-up is the one-job time over the two-job time: 0.36 s against 0.20 s prints 1.80.
  std::printf(
      "1,000,000 words: --jobs 1 %.3f s (peak %.0f MB), --jobs 2 %.3f s (peak %.0f MB, target 70): %.2f times "
      "faster (target 1.8); same output: %s\n",
      one.seconds, one.peak_megabytes, two.seconds, two.peak_megabytes, one.seconds / two.seconds,
      SameFiles(dir / "out1.txt", dir / "out2.txt") ? "yes" : "NO");
  std::printf("wc -w on the same file: %.3f s; --jobs 2 takes %.1f times as long (target 3.2)\n", count.seconds,
              two.seconds / count.seconds);
  // Dividing this time by that of the shorter text shows how the cost grows. Startup is paid once
  // in either run, so work that grows in step with the text stays at 10 or a little below.
  const RunFigures ten = run("2", text10, "out10.txt");
  const RunFigures ten_one = run("1", text10, "out10-1.txt");
  std::printf(
      "10,000,000 words, --jobs 2: %.2f s = %.1f times the 1,000,000-word figure (target 10 or less), "
      "peak %.0f MB (target 70; exit %d); --jobs 1: %.2f s, %.2f times as long\n",
      ten.seconds, ten.seconds / two.seconds, ten.peak_megabytes, ten.exit_status, ten_one.seconds,
      ten_one.seconds / ten.seconds);

  // A phrase table of a million lines, each two dictionary lines joined, for
  // one short sentence: what its build costs beside the run without it.
  const std::string phrases = (dir / "phrases").string(), sentence = (dir / "sentence.txt").string();
  {
    // The views point into data.dictionary, which must stay unchanged while they are in use; half
    // a million lines are thus split without copying them.
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < data.dictionary.size();) {
      const std::size_t end = data.dictionary.find("\r\n", at);
      // A last line without CR LF is left out.
      if (end == std::string::npos) break;
      lines.push_back(std::string_view(data.dictionary).substr(at, end - at));
      at = end + 2;
    }
    std::ofstream out(phrases, std::ios::binary);
    for (std::size_t i = 0; i < 2 * lines.size(); ++i) {
      const std::string_view a = lines[i % lines.size()], b = lines[(i * 7 + 1) % lines.size()];
      // The first colon splits key from translation, so "perro:dog" and "casa:house" become "perro
      // casa:dog house". Later colons stay in the translation.
      out << a.substr(0, a.find(':')) << ' ' << b.substr(0, b.find(':')) << ':' << a.substr(a.find(':') + 1) << ' '
          << b.substr(b.find(':') + 1) << "\r\n";
    }
    std::ofstream(sentence, std::ios::binary) << "hola mundo\n";
  }
  // This run and the next differ only in the phrase options, so subtracting one from the other
  // leaves the cost of the table.
  const RunFigures bare =
      Median(rounds, dir / "bare.txt", {PARLAVO_TRANSLATE, "--index", index, "--no-phrases", sentence});
  const RunFigures phrased =
      Median(rounds, dir / "phrased.txt", {PARLAVO_TRANSLATE, "--index", index, "--phrases", phrases, sentence});
  // The differences are spread over 1,000,000 lines: 1.5 s more is 1.50 us a line, and 80 MB more
  // is 80 bytes a line.
  std::printf(
      "%zu phrase lines for one sentence: %.2f s, peak %.0f MB (without them %.2f s, %.0f MB): %.2f us and %.0f "
      "bytes a line\n",
      2 * kLines, phrased.seconds, phrased.peak_megabytes, bare.seconds, bare.peak_megabytes,
      (phrased.seconds - bare.seconds) * 1e6 / (2 * kLines),
      (phrased.peak_megabytes - bare.peak_megabytes) * 1e6 / (2 * kLines));
  std::filesystem::remove_all(dir);
  // Missed targets and differing output are only printed; the result is 1 only when one of these
  // five figures carries a nonzero status.
  return one.exit_status || two.exit_status || ten.exit_status || ten_one.exit_status || phrased.exit_status ? 1 : 0;
}
