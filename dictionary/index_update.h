#pragma once

#include <string>
#include <string_view>

#include "dictionary/dictionary.h"

namespace parlavo {

// The rewritten `index`: the pending lines first (each already ending in
// CR LF), then every line read before exactly as read, then one empty line
// per pair added with Add. Refused when the result would not fit the store.
struct IndexUpdate {
  Status status;
  std::string content;
};
IndexUpdate BuildIndexUpdate(const Dictionary& dictionary, std::string_view pending_block, int increase);

}  // namespace parlavo
