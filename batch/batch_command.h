#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace parlavo {

// parlavo-translate: translates a text file or standard input exactly as the
// Translate button does. Returns the exit status: 0 done, 1 failed, 2 usage.
int RunBatchCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace parlavo
