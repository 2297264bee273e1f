#pragma once

#include <optional>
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

// A correction of one line the user saw: the file as it is now on disk with
// the line `seen` (without its line end, as the store shows it) replaced by
// `replacement`, or removed when there is none. The line is looked for at
// `near` (from 0) first, then from the top: others may have added lines
// since. Refused when the file no longer holds it. The words are encoded as
// the file is; every line ends in CR LF, as an update writes them.
IndexUpdate EditIndexLine(std::string_view current_file, std::u32string_view seen,
                          std::optional<std::u32string_view> replacement, int near);

// The line put first, where it wins every lookup of its words in both
// directions; it leaves the place it had. Refused when the file no longer holds it.
IndexUpdate MoveIndexLineFirst(std::string_view current_file, std::u32string_view line, int near);

}  // namespace parlavo
