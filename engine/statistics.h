#pragma once

#include <cstddef>
#include <string>

namespace parlavo {

// The figures shown when a run completes.
std::size_t WordCount(std::size_t pieces);  // the two empty words of the padding are not counted
int Accuracy(std::size_t word_count, std::size_t unknown_count);  // whole percent, rounded down
std::string AccuracyText(std::size_t word_count, std::size_t unknown_count);  // "80%"

// The elapsed-time text; its CR LF puts the seconds on the label's second line.
std::string ShowTime(double elapsed_seconds);

}  // namespace parlavo
