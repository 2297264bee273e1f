#pragma once

#include <cstddef>

namespace parlavo {

// How long a run of the window will take, from the text's length (as a run
// counts it) at a fixed rate, so that the same text always asks or never:
// the user is asked before a run only when it would take more than
// kAskAbove. kRate is this engine's through the window, from the click to
// the figures, measured on a 2-core machine with the 500,000-line benchmark
// dictionary (window_bench: 1,000,000 words, 11.8 million characters, in
// 0.76-0.83 s: about 15 million a second), halved for slower machines.
class RunEstimate {
 public:
  static constexpr double kAskAbove = 2.0;    // seconds
  static constexpr double kRate = 7'500'000;  // characters a second

  explicit RunEstimate(double rate = kRate) : rate_(rate > 0 ? rate : kRate) {}
  double Seconds(std::size_t run_length) const { return static_cast<double>(run_length) / rate_; }
  bool WorthAsking(std::size_t run_length) const { return Seconds(run_length) > kAskAbove; }

 private:
  double rate_;  // characters a second
};

}  // namespace parlavo
