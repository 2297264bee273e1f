/*
 * Builds the new content of an `index` file in memory from its current bytes; writing it to disk
 * is left to the caller. An addition puts the pending block ahead of the old lines, while an edit
 * or a move goes through FileLines: encode the line, find it, change the list of lines, join it
 * again. The lines stay views until they are joined, so the current bytes must live that long. On
 * refusal the status holds the error and the content is empty.
 */
#include "dictionary/index_update.h"

#include <algorithm>

#include "base/grouped_number.h"
#include "dictionary/index_file.h"
#include "text/cp1252.h"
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
  // Counts line ends, not lines, hence the 1: "a:b\r\nc:d\r\n" loses its last CR LF, keeps one CR
  // and counts as two lines.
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

namespace {

// The file's lines, its byte-order mark set aside and the empty lines at
// its end dropped, and how it writes a word.
struct FileLines {
  std::string_view byte_order_mark;
  std::vector<std::string_view> lines;
  IndexEncoding encoding;

  // The encoding is detected with the byte-order mark still in place, so a UTF-8 file that has the
  // mark but only ASCII words still counts as UTF-8.
  explicit FileLines(std::string_view file) : encoding(DetectIndexEncoding(file)) {
    if (file.starts_with(utf8::kByteOrderMark)) {
      byte_order_mark = file.substr(0, utf8::kByteOrderMark.size());
      file.remove_prefix(utf8::kByteOrderMark.size());
    }
    lines = IndexFileLines(file);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
  }
  std::optional<std::string> Encoded(std::u32string_view text) const {
    if (encoding == IndexEncoding::Utf8) return utf8::Encode(text);
    auto encoded = cp1252::Encode(text);
    if (encoded.unrepresentable) return std::nullopt;
    return std::move(encoded.bytes);
  }
  // Where `line` is: at `near` if it is there, else its first place.
  std::optional<std::size_t> Find(std::string_view line, int near) const {
    // Identical lines may occur more than once, and `near` then picks the copy meant. A negative
    // `near`, or one past the end, goes straight to the search from the top.
    if (near >= 0 && static_cast<std::size_t>(near) < lines.size() && lines[static_cast<std::size_t>(near)] == line)
      return static_cast<std::size_t>(near);
    const auto at = std::find(lines.begin(), lines.end(), line);
    if (at == lines.end()) return std::nullopt;
    return static_cast<std::size_t>(at - lines.begin());
  }
  std::string Joined() const {
    std::string content(byte_order_mark);
    for (std::string_view line : lines) content.append(line).append("\r\n");
    return content;
  }
};

IndexUpdate Gone(std::u32string_view line) {
  return {Status::Error("the line \"" + utf8::Encode(line) +
                        "\" is no longer in the dictionary file (it was changed meanwhile); search again"),
          {}};
}

}  // namespace

IndexUpdate EditIndexLine(std::string_view current_file, std::u32string_view seen,
                          std::optional<std::u32string_view> replacement, int near) {
  FileLines file(current_file);
  const std::optional<std::string> old_line = file.Encoded(seen);
  // A line that the file's encoding cannot express cannot be in the file, so it is reported as
  // gone too.
  const std::optional<std::size_t> at = old_line ? file.Find(*old_line, near) : std::nullopt;
  if (!at) return Gone(seen);
  // Declared out here because the list keeps only a view of it, which Joined reads after the block
  // below ends.
  std::optional<std::string> new_line;
  if (replacement) {
    new_line = file.Encoded(*replacement);
    if (!new_line) return {Status::Error("the corrected line holds a character the file cannot store"), {}};
    file.lines[*at] = *new_line;
  } else {
    file.lines.erase(file.lines.begin() + static_cast<std::ptrdiff_t>(*at));
  }
  return {Status::Ok(), file.Joined()};
}

IndexUpdate MoveIndexLineFirst(std::string_view current_file, std::u32string_view line, int near) {
  FileLines file(current_file);
  const std::optional<std::string> bytes = file.Encoded(line);
  const std::optional<std::size_t> at = bytes ? file.Find(*bytes, near) : std::nullopt;
  if (!at) return Gone(line);
  // Moves one line and keeps the order of the rest: with `at` 2, A B C D becomes C A B D.
  std::rotate(file.lines.begin(), file.lines.begin() + static_cast<std::ptrdiff_t>(*at),
              file.lines.begin() + static_cast<std::ptrdiff_t>(*at) + 1);
  return {Status::Ok(), file.Joined()};
}

}  // namespace parlavo
