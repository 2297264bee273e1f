#pragma once

#include <string>
#include <string_view>

#include "dictionary/dictionary.h"

namespace parlavo {

// The rewritten `index`: the pending lines first (each already ending in
// CR LF, in the file's encoding), then every line of the file as it is now
// on disk, byte for byte, each ending in CR LF, but for the empty lines at
// its end. Refused when the result would not fit the store.
struct IndexUpdate {
  Status status;
  std::string content;
};
IndexUpdate BuildIndexUpdate(std::string_view current_file, std::string_view pending_block);

}  // namespace parlavo
