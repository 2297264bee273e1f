#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace parlavo {

// The figures shown when a run completes.
std::size_t WordCount(std::size_t pieces);                        // the two empty words of the padding are not counted
int Accuracy(std::size_t word_count, std::size_t unknown_count);  // whole percent, rounded down
std::string AccuracyText(std::size_t word_count, std::size_t unknown_count);  // "80%"

// A run's time as it is shown: whole seconds under a minute (rounded down),
// else minutes and the remaining seconds (rounded, halves to even).
struct ElapsedTime {
  long long minutes = 0;  // 0: under a minute
  long long seconds = 0;
  bool operator==(const ElapsedTime&) const = default;
};
ElapsedTime Elapsed(double seconds);

// "2 seconds", or "1 minute," `separator` "2 seconds".
std::string ElapsedText(ElapsedTime time, std::string_view separator);

}  // namespace parlavo
