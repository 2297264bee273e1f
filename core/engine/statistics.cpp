/*
 * Turns the raw counts and the seconds of a run into the figures shown, in pure functions that
 * share no state: numbers are rounded first, then worded.
 */
#include "engine/statistics.h"

#include <cmath>

namespace parlavo {

std::size_t WordCount(std::size_t pieces) { return pieces >= 2 ? pieces - 2 : 0; }

int Accuracy(std::size_t word_count, std::size_t unknown_count) {
  if (word_count == 0) return 0;
  // More unknown words than words leaves none known, since the unsigned subtraction would wrap.
  // With 3 words and 1 unknown, 200 / 3 gives 66.
  const std::size_t known = unknown_count < word_count ? word_count - unknown_count : 0;
  return static_cast<int>(known * 100 / word_count);
}

std::string AccuracyText(std::size_t word_count, std::size_t unknown_count) {
  return std::to_string(Accuracy(word_count, unknown_count)) + "%";
}

ElapsedTime Elapsed(double e) {
  if (e < 60) return {0, static_cast<long long>(std::floor(e))};
  return {static_cast<long long>(std::floor(e / 60)), static_cast<long long>(std::nearbyint(e)) % 60};
}

std::string ElapsedText(ElapsedTime time, std::string_view separator) {
  std::string seconds = std::to_string(time.seconds) + (time.seconds == 1 ? " second" : " seconds");
  if (time.minutes == 0) return seconds;
  return std::to_string(time.minutes) + (time.minutes == 1 ? " minute," : " minutes,") + std::string(separator) +
         seconds;
}

}  // namespace parlavo
