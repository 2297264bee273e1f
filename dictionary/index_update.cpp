/*
 * Counts the lines the rewritten index would have and refuses before building any text when they
 * exceed the capacity.
 */
#include "dictionary/index_update.h"

#include <algorithm>

namespace parlavo {

IndexUpdate BuildIndexUpdate(const Dictionary& dictionary, std::string_view pending_block, int increase) {
  std::string_view pending = pending_block;
  if (pending.ends_with("\r\n")) pending.remove_suffix(2);
  // The last CR LF is already cut, so "a\r\nb\r\n" has one CR left and counts as 2 lines. An empty
  // block still counts as 1.
  const auto pending_lines = static_cast<std::size_t>(std::count(pending.begin(), pending.end(), '\r')) + 1;
  // A negative increase counts as zero, just as the loop below then adds nothing.
  const std::size_t total = pending_lines + dictionary.LineCount() + static_cast<std::size_t>(std::max(0, increase));
  if (total > Dictionary::kCapacity)
    return {Status::Error("the dictionary would have " + std::to_string(total) +
                          " lines, and it can hold at most 500,000"),
            {}};

  std::string content;
  content.append(pending).append("\r\n");
  for (int k = 1; k <= dictionary.LineCount(); ++k) content.append(dictionary.IndexLines(k)).append("\r\n");
  for (int i = 0; i < increase; ++i) content.append("\r\n");
  return {Status::Ok(), std::move(content)};
}

}  // namespace parlavo
