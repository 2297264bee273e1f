#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace parlavo {

// Where the cores of words cleaned apart from their text are kept while a
// run's step looks at them; what it holds stays where it is until Clear.
class WordScratch {
 public:
  std::u32string_view Keep(std::u32string text) { return kept_.emplace_back(std::move(text)); }
  void Clear() { kept_.clear(); }

 private:
  std::deque<std::u32string> kept_;
};

}  // namespace parlavo
