/*
 * Splits a subtitle file into lines and walks them cue by cue, number first, then times, then text
 * up to a blank line. What is not text is appended to the last entry of document.kept, while
 * CueReader gathers the text and its tags into one block per cue. Both follow file order, so the
 * bytes around a block must be appended before and after its Add. One encoding flag, set from the
 * whole file, serves reading and writing.
 */
#include "documents/subrip.h"

#include <cctype>
#include <string>

#include "documents/text_writers.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

// Both are views into the file's bytes, so a Line must not outlive them.
struct Line {
  std::string_view content;  // without its line end
  std::string_view end;      // "\n", "\r\n", "\r" or empty at the file's end
};

bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::string_view Trimmed(std::string_view line) {
  const std::size_t begin = line.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return line.substr(begin, line.find_last_not_of(" \t") + 1 - begin);
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// "00:01:02,500": hours of any length, then minutes, seconds, milliseconds
// (a dot is taken for the comma, as players take it).
std::size_t TimeLength(std::string_view text) {
  // For "00:01:02,500" this moves from 2 to 5, 8 and 12. Text after the milliseconds is not looked
  // at, and 0 means no time.
  std::size_t at = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  if (at == 0) return 0;
  for (const char separator : {':', ':', ','}) {
    if (at >= text.size() || (text[at] != separator && !(separator == ',' && text[at] == '.'))) return 0;
    const std::size_t digits = separator == ',' ? 3 : 2;
    if (at + 1 + digits > text.size()) return 0;
    for (std::size_t i = 1; i <= digits; ++i)
      if (!std::isdigit(static_cast<unsigned char>(text[at + i]))) return 0;
    at += 1 + digits;
  }
  return at;
}

bool TimesLine(std::string_view line) {
  line = Trimmed(line);
  std::size_t at = TimeLength(line);
  if (at == 0) return false;
  line.remove_prefix(at);
  line = Trimmed(line);
  if (!line.starts_with("-->")) return false;
  line = Trimmed(line.substr(3));
  // Anything may follow the second time, such as coordinates.
  return TimeLength(line) > 0;
}

std::vector<Line> Lines(std::string_view bytes) {
  std::vector<Line> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      lines.push_back({bytes, {}});
      break;
    }
    // At a lone "\r" that ends the file, compare sees one character only, so the length is 1.
    const std::size_t length = bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back({bytes.substr(0, end), bytes.substr(end, length)});
    bytes.remove_prefix(end + length);
  }
  return lines;
}

// A cue's text, its lines joined by spaces, its tags made marks.
class CueReader {
 public:
  explicit CueReader(bool utf8) : utf8_(utf8) {}

  void AddLine(std::string_view content) {
    for (std::size_t at = 0; at < content.size();) {
      const std::size_t tag = NextTag(content, at);
      Text(content.substr(at, tag - at));
      if (tag == content.size()) break;
      const bool braces = content[tag] == '{';
      // The search cannot fail, because NextTag returns a tag only where its closing character
      // follows on the same line.
      const std::size_t close = content.find(braces ? '}' : '>', tag);
      Tag(content.substr(tag, close + 1 - tag));
      at = close + 1;
    }
  }

  // The line break between two lines, read as a space.
  void Break(std::string bytes) {
    // The mark is added before the space, so its begin is that space's index; WriteBlock writes
    // the bytes and skips the space there.
    block_.marks.push_back({block_.text.size(), block_.text.size(), std::move(bytes), {}, true, true, Top()});
    block_.text.push_back(U' ');
  }

  TextBlock Take() {
    // A tag left open wraps nothing: it stays where it was, what it held goes to its parent.
    for (const std::size_t open : open_) {
      // WriteBlock does not descend into a point, so marks left under this one would be lost; they
      // move up to its parent.
      InlineMark& mark = block_.marks[open];
      mark.point = true;
      mark.end = mark.begin;
      for (InlineMark& other : block_.marks)
        if (other.parent == static_cast<std::ptrdiff_t>(open)) other.parent = mark.parent;
    }
    open_.clear();
    return std::move(block_);
  }

 private:
  // A tag: "<" and a letter or "/", up to ">"; "{\" up to "}".
  static std::size_t NextTag(std::string_view content, std::size_t from) {
    // An opening character that starts no tag remains text, as in "a < b" or "<3".
    for (std::size_t at = from; at < content.size(); ++at) {
      const char next = at + 1 < content.size() ? content[at + 1] : '\0';
      if (content[at] == '<' && (next == '/' || std::isalpha(static_cast<unsigned char>(next))) &&
          content.find('>', at) != std::string_view::npos)
        return at;
      if (content[at] == '{' && next == '\\' && content.find('}', at) != std::string_view::npos) return at;
    }
    return content.size();
  }

  static std::string NameOf(std::string_view tag) {
    std::string name;
    // Letters only and in lower case, so "<FONT color=red>" and "</font>" both give "font".
    for (std::size_t at = tag[1] == '/' ? 2 : 1; at < tag.size() && std::isalpha(static_cast<unsigned char>(tag[at]));
         ++at)
      name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(tag[at]))));
    return name;
  }

  void Text(std::string_view bytes) { block_.text += DecodeText(bytes, utf8_); }

  std::ptrdiff_t Top() const { return open_.empty() ? -1 : static_cast<std::ptrdiff_t>(open_.back()); }

  void Tag(std::string_view tag) {
    const std::size_t here = block_.text.size();
    if (tag[0] == '<' && tag[1] == '/') {
      // Only the innermost open tag can be closed. In "<i><b>x</i>" the "</i>" does not match "b"
      // and becomes a point, which keeps the marks nested.
      if (!open_.empty() && names_.back() == NameOf(tag)) {
        InlineMark& mark = block_.marks[open_.back()];
        mark.end = here;
        mark.close = std::string(tag);
        open_.pop_back();
        names_.pop_back();
        return;
      }
    } else if (tag[0] == '<' && !tag.ends_with("/>")) {
      // Top() is read before this tag is pushed, so the parent is the enclosing tag and stands
      // earlier in the marks.
      block_.marks.push_back({here, here, std::string(tag), {}, false, false, Top()});
      open_.push_back(block_.marks.size() - 1);
      names_.push_back(NameOf(tag));
      return;
    }
    block_.marks.push_back({here, here, std::string(tag), {}, true, false, Top()});
  }

  bool utf8_;
  TextBlock block_;
  // Indices into block_.marks, outermost first, since pointers would not survive the vector's
  // growth. Tag pushes and pops names_ along with it.
  std::vector<std::size_t> open_;
  std::vector<std::string> names_;
};

std::string LineNumber(std::size_t index) { return "line " + std::to_string(index + 1); }

}  // namespace

Status ReadSubRip(std::string_view bytes, Document& document) {
  const bool utf8 = ReadsAsUtf8(bytes);
  document = Document();
  document.write_text = PlainWriter(utf8);
  // The mark is taken off before the lines are cut, or the first number would fail AllDigits.
  if (utf8 && bytes.starts_with(utf8::kByteOrderMark)) {
    document.kept.back() += utf8::kByteOrderMark;
    bytes.remove_prefix(utf8::kByteOrderMark.size());
  }
  const std::vector<Line> lines = Lines(bytes);
  const auto keep = [&](const Line& line) {
    document.kept.back() += line.content;
    document.kept.back() += line.end;
  };
  for (std::size_t i = 0; i < lines.size();) {
    if (Blank(lines[i].content)) {
      keep(lines[i++]);
      continue;
    }
    if (!AllDigits(Trimmed(lines[i].content)))
      return Status::Error(LineNumber(i) +
                           ": a subtitle begins with its number, and this line holds none: "
                           "is it a SubRip file (.srt)?");
    keep(lines[i++]);
    if (i == lines.size() || !TimesLine(lines[i].content))
      return Status::Error(LineNumber(i) +
                           ": a subtitle's number is followed by its times (00:00:01,000 --> "
                           "00:00:02,000), and this line holds none");
    keep(lines[i++]);
    if (i == lines.size() || Blank(lines[i].content)) continue;  // a subtitle without text
    CueReader cue(utf8);
    std::string between;  // what ends a line and begins the next: the bytes of the break
    // A line of digits inside the text is still text, but after a blank line the next line with
    // content must be a number. No line here is blank, so both searches below find a character.
    for (const std::size_t first = i; i < lines.size() && !Blank(lines[i].content); ++i) {
      const std::string_view content = lines[i].content;
      const std::size_t begin = content.find_first_not_of(" \t");
      const std::size_t end = content.find_last_not_of(" \t") + 1;
      // The first line's indentation stays outside the block; a later line's joins the break. "Hi
      // \r\n  there" reads as "Hi there", with " \r\n  " as the break's bytes.
      if (i == first)
        document.kept.back() += content.substr(0, begin);
      else
        cue.Break(between + std::string(content.substr(0, begin)));
      cue.AddLine(content.substr(begin, end - begin));
      between = std::string(content.substr(end)) + std::string(lines[i].end);
    }
    document.Add(cue.Take());
    // The last line's trailing blanks and line end belong after the block, so they wait for Add.
    document.kept.back() += between;
  }
  return Status::Ok();
}

}  // namespace parlavo
