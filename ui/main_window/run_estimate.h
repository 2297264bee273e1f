#pragma once

#include <cstddef>

namespace parlavo {

// How long a run of the window will take, from the text's length (as a run
// counts it) and the rate of the runs timed before it on this machine. The
// user is asked before a run only when it would take more than kAskAbove.
class RunEstimate {
 public:
  static constexpr double kAskAbove = 2.0;  // seconds
  // Until a run has been timed: characters a second through the window,
  // well below what this program reaches on a slow machine of today.
  static constexpr double kFirstRate = 2'000'000;
  // Runs shorter than this time too coarsely to teach anything.
  static constexpr double kShortestTimed = 0.1;  // seconds

  double Seconds(std::size_t run_length) const { return static_cast<double>(run_length) / rate_; }
  bool WorthAsking(std::size_t run_length) const { return Seconds(run_length) > kAskAbove; }
  // A completed run, timed from its start to its figures.
  void Record(std::size_t run_length, double seconds) {
    if (seconds >= kShortestTimed && run_length > 0) rate_ = static_cast<double>(run_length) / seconds;
  }
  double rate() const { return rate_; }

 private:
  double rate_ = kFirstRate;  // characters a second
};

}  // namespace parlavo
