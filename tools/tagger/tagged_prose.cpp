/*
 * Reads tagged text, one word, tab and tag to a row, into lines of words with their keys, classes
 * and breaks. A row of "." or "," is a break, kept in marks until the next word or the line's end
 * and then given to the words on both sides; an empty row ends the line. Results are appended, so
 * lines finished before a bad row remain when an error is returned.
 */
#include "tagged_prose.h"

#include "base/file_bytes.h"
#include "text/letter_case.h"
#include "text/utf8.h"

namespace parlavo::tagger_tool {

Status ReadTaggedProse(const std::string& file, const WordClasses& classes, Direction from,
                       std::vector<ProseLine>& lines) {
  std::string bytes;
  if (Status status = ReadFileBytes(file, bytes); !status.ok()) return status;
  if (!utf8::IsValid(bytes)) return Status::Error(file + " is not UTF-8");
  ProseLine line;
  Break marks = Break::Line;
  const auto end_line = [&] {
    // A line's last word always gets a break after it. Repeated empty rows add nothing, as an
    // empty line is not stored.
    if (!line.empty()) line.back().after = marks == Break::None ? Break::Line : marks;
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    marks = Break::Line;
  };
  std::u32string word;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    const std::string_view text = std::string_view(bytes).substr(at, end - at);
    at = end + 1;
    if (text.empty()) {
      end_line();
    } else if (text == "." || text == ",") {
      // The stronger break wins: "," then "." gives Sentence, and "." then "," keeps it. Before
      // the first word of a line both are ignored.
      if (marks != Break::Line && marks != Break::Sentence) marks = text == "." ? Break::Sentence : Break::Pause;
    } else {
      const std::size_t tab = text.find('\t');
      const std::optional<Tag> tag = tab == std::string_view::npos ? std::nullopt : TagNamed(text.substr(tab + 1));
      // An empty word is refused here, so word.front() below has a letter to read.
      if (!tag || tab == 0) return Status::Error(file + ": no word and tag in \"" + std::string(text) + "\"");
      ProseWord prose;
      word = utf8::Decode(text.substr(0, tab));
      TaggerKeyOf(word, prose.key);
      prose.kind = classes.Of(from, word);
      prose.capital = IsCapitalLetter(word.front());
      for (const char32_t c : word) prose.digit = prose.digit || (c >= U'0' && c <= U'9');
      prose.before = marks;
      prose.tag = *tag;
      if (!line.empty()) line.back().after = marks;
      line.push_back(std::move(prose));
      marks = Break::None;
    }
  }
  // Stores the last line when the file does not end with an empty row.
  end_line();
  return Status::Ok();
}

}  // namespace parlavo::tagger_tool
