#pragma once

#include <string>

namespace parlavo {

// A count as messages write it: 500000 is "500,000".
inline std::string GroupedNumber(unsigned long long n) {
  std::string digits = std::to_string(n);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace parlavo
