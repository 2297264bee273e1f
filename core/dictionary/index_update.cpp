#include "dictionary/index_update.h"

#include <algorithm>

#include "base/grouped_number.h"
#include "dictionary/index_file.h"
#include "text/utf8.h"

namespace parlavo {

IndexUpdate BuildIndexUpdate(std::string_view current_file, std::string_view pending_block) {
  std::string content;
  if (current_file.starts_with(utf8::kByteOrderMark)) {  // it stays at the very start
    content.append(utf8::kByteOrderMark);
    current_file.remove_prefix(utf8::kByteOrderMark.size());
  }
  std::vector<std::string_view> lines = IndexFileLines(current_file);
  // Reading stops at the first empty line: those that earlier versions left
  // at the end would hide any pair added after them.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string_view pending = pending_block;
  if (pending.ends_with("\r\n")) pending.remove_suffix(2);
  const auto pending_lines = static_cast<std::size_t>(std::count(pending.begin(), pending.end(), '\r')) + 1;
  const std::size_t total = pending_lines + lines.size();
  if (total > Dictionary::kCapacity)
    return {Status::Error("the dictionary would have " + GroupedNumber(total) + " lines, and it can hold at most " +
                          GroupedNumber(Dictionary::kCapacity)),
            {}};

  content.append(pending).append("\r\n");
  for (std::string_view line : lines) content.append(line).append("\r\n");
  return {Status::Ok(), std::move(content)};
}

}  // namespace parlavo
