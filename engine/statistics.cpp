/*
 * Turns the raw counts and seconds of a run into the figures and text shown for it.
 */
#include "engine/statistics.h"

#include <cmath>

namespace parlavo {

// Fewer than two pieces give 0 instead of wrapping below zero.
std::size_t WordCount(std::size_t pieces) { return pieces >= 2 ? pieces - 2 : 0; }

int Accuracy(std::size_t word_count, std::size_t unknown_count) {
  if (word_count == 0) return 0;
  // More unknown words than words count as none known.
  const std::size_t known = unknown_count < word_count ? word_count - unknown_count : 0;
  // Multiplied before dividing, or the fraction would be lost: 4 of 5 gives 400 / 5 = 80.
  return static_cast<int>(known * 100 / word_count);
}

std::string AccuracyText(std::size_t word_count, std::size_t unknown_count) {
  return std::to_string(Accuracy(word_count, unknown_count)) + "%";
}

std::string ShowTime(double e) {
  // Below a minute the fraction is cut off: 1.9 shows as "1 second".
  const auto whole = static_cast<long long>(std::floor(e));
  if (whole == 1) return "\r\n1 second";
  if (e < 60) return "\r\n" + std::to_string(whole) + " seconds";
  const long long minutes = static_cast<long long>(std::floor(e / 60));
  const long long seconds = static_cast<long long>(std::nearbyint(e)) % 60;  // halves to even
  const std::string unit = e < 120 ? " minute, " : " minutes, ";
  return std::to_string(minutes) + unit + "\r\n" + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

}  // namespace parlavo
