#include "documents/markdown.h"

#include <md4c.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "documents/html.h"
#include "documents/markdown_syntax.h"
#include "documents/text_writers.h"
#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

using markdown::kAutolink;
using markdown::kNowhere;

// How the document writes a character: the first form it used for it, or
// the backslash it escaped it with.
using Forms = std::map<char32_t, std::string>;

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool Punctuation(char c) {
  return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

// What the parser told of a block, in its order: a text with its place in
// the document's bytes (kNowhere for one of the parser's own), or a span
// entered or left.
struct Event {
  enum Kind { Text, Enter, Leave } kind;
  int type;
  std::size_t begin, end;
};

// The block's events as the reader places them: words, a character
// reference and the kept bytes (HTML, a code span, an image, an autolink)
// have their bytes; the marks between them are found in the bytes around.
struct Unit {
  enum Kind { Words, Reference, Kept, Enter, Leave, Break, Unplaced } kind;
  int type = 0;
  std::size_t begin = kNowhere, end = kNowhere;
  bool Anchor() const { return kind == Words || kind == Reference || kind == Kept; }
};

// A stretch of the block's bytes in order, and what it is to the block.
struct Piece {
  enum Kind { Words, Reference, Point, Break, Open, Close, Escape } kind;
  std::size_t begin = kNowhere, end = kNowhere;  // an unplaced mark has none
};

class MarkdownReader {
 public:
  MarkdownReader(std::string_view page, Document& document, Forms& forms)
      : page_(page), document_(document), forms_(forms) {}

  Status Read(std::size_t from) {
    cursor_ = 0;
    Keep(from);
    MD_PARSER parser{};
    parser.flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS;
    parser.enter_block = [](MD_BLOCKTYPE type, void*, void* self) {
      return static_cast<MarkdownReader*>(self)->EnterBlock(type);
    };
    parser.leave_block = [](MD_BLOCKTYPE, void*, void* self) {
      return static_cast<MarkdownReader*>(self)->LeaveBlock();
    };
    parser.enter_span = [](MD_SPANTYPE type, void*, void* self) {
      return static_cast<MarkdownReader*>(self)->Inline(Event::Enter, type, nullptr, 0);
    };
    parser.leave_span = [](MD_SPANTYPE type, void*, void* self) {
      return static_cast<MarkdownReader*>(self)->Inline(Event::Leave, type, nullptr, 0);
    };
    parser.text = [](MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* self) {
      return static_cast<MarkdownReader*>(self)->Inline(Event::Text, type, text, size);
    };
    const int parsed = md_parse(page_.data() + from, static_cast<MD_SIZE>(page_.size() - from), &parser, this);
    if (fault_.empty() && parsed != 0) fault_ = "the document could not be parsed";
    if (fault_.empty()) Keep(page_.size());
    return fault_.empty() ? Status::Ok() : Status::Error(fault_);
  }

 private:
  int Fail(std::string fault) {
    if (fault_.empty()) fault_ = std::move(fault);
    return 1;
  }

  int EnterBlock(MD_BLOCKTYPE type) {
    FinishBlock();
    if (blocks_.size() >= kDeepestMarkdown)
      return Fail("the document nests its quotes and lists more than " + std::to_string(kDeepestMarkdown) + " deep");
    blocks_.push_back(type);
    return fault_.empty() ? 0 : 1;
  }

  int LeaveBlock() {
    FinishBlock();
    if (!blocks_.empty()) blocks_.pop_back();
    return fault_.empty() ? 0 : 1;
  }

  // Only paragraphs, headings, items and cells hold text to translate; a
  // code block's or an HTML block's stays as it is.
  int Inline(Event::Kind kind, int type, const char* text, std::size_t size) {
    if (blocks_.empty()) return 0;
    const MD_BLOCKTYPE block = blocks_.back();
    if (block != MD_BLOCK_P && block != MD_BLOCK_H && block != MD_BLOCK_LI && block != MD_BLOCK_TH &&
        block != MD_BLOCK_TD)
      return 0;
    Event event{kind, type, kNowhere, kNowhere};
    if (text && text >= page_.data() && text + size <= page_.data() + page_.size()) {
      event.begin = static_cast<std::size_t>(text - page_.data());
      event.end = event.begin + size;
    }
    events_.push_back(event);
    return 0;
  }

  // The events as units: a code span's, an image's or an autolink's events
  // are one unit of kept bytes.
  std::vector<Unit> Units() const {
    std::vector<Unit> units;
    for (std::size_t i = 0; i < events_.size(); ++i) {
      const Event& event = events_[i];
      if (event.kind == Event::Text) {
        if (event.type == MD_TEXT_SOFTBR || event.type == MD_TEXT_BR) {
          units.push_back({Unit::Break});
        } else if (event.begin != kNowhere && event.end > event.begin &&
                   (event.type == MD_TEXT_NORMAL || event.type == MD_TEXT_ENTITY || event.type == MD_TEXT_HTML)) {
          const Unit::Kind kind = event.type == MD_TEXT_NORMAL   ? Unit::Words
                                  : event.type == MD_TEXT_ENTITY ? Unit::Reference
                                                                 : Unit::Kept;
          units.push_back({kind, event.type, event.begin, event.end});
        }
        continue;
      }
      const bool autolink = event.kind == Event::Enter && event.type == MD_SPAN_A && i + 1 < events_.size() &&
                            events_[i + 1].kind == Event::Text && events_[i + 1].begin != kNowhere &&
                            events_[i + 1].begin > 0 && page_[events_[i + 1].begin - 1] == '<';
      if (event.kind == Event::Enter && (event.type == MD_SPAN_CODE || event.type == MD_SPAN_IMG || autolink)) {
        Unit kept{Unit::Kept, autolink ? kAutolink : event.type};
        std::size_t depth = 0;
        for (; i < events_.size(); ++i) {
          const Event& inside = events_[i];
          if (inside.kind == Event::Enter) ++depth;
          if (inside.kind == Event::Leave && --depth == 0) break;
          if (inside.kind == Event::Text && inside.begin != kNowhere) {
            kept.begin = std::min(kept.begin, inside.begin);
            kept.end = kept.end == kNowhere ? inside.end : std::max(kept.end, inside.end);
          }
        }
        if (kept.begin == kNowhere || kept.end <= kept.begin) {
          units.push_back({Unit::Unplaced});  // its bytes go with the bytes around it
        } else {
          markdown::Widen(page_, kept.type, kept.begin, kept.end);
          units.push_back(kept);
        }
        continue;
      }
      const bool mark = event.type == MD_SPAN_EM || event.type == MD_SPAN_STRONG || event.type == MD_SPAN_A ||
                        event.type == MD_SPAN_DEL;
      if (mark) units.push_back({event.kind == Event::Enter ? Unit::Enter : Unit::Leave, event.type});
    }
    // A code span's or an image's delimiters found around it never take
    // bytes another unit has.
    std::size_t floor = 0;
    for (Unit& unit : units) {
      if (!unit.Anchor()) continue;
      unit.begin = std::max(unit.begin, floor);
      unit.end = std::max(unit.end, unit.begin);
      floor = unit.end;
    }
    return units;
  }

  // The units between two anchors, whose bytes are [from, to) (kNowhere:
  // the block's start or end, unknown): the marks closed after the first
  // anchor and opened before the next are found in the bytes; what is
  // between them is a point, where the run reads a space if it is a line
  // break.
  void Gap(const std::vector<Unit>& units, std::size_t first, std::size_t last, std::size_t from, std::size_t to,
           std::vector<Piece>& pieces) {
    std::vector<Piece> closes, opens;
    std::size_t i = first, j = last, a = from, b = to;
    const std::size_t limit = to == kNowhere ? page_.size() : to;
    for (; a != kNowhere && i < j && units[i].kind == Unit::Leave; ++i) {
      const std::size_t length = markdown::CloseLength(page_, units[i].type, a, limit);
      if (length == kNowhere) break;
      closes.push_back({Piece::Close, a, a + length});
      a += length;
    }
    for (; b != kNowhere && j > i && units[j - 1].kind == Unit::Enter; --j) {
      const std::size_t length = markdown::OpenLength(page_, units[j - 1].type, b, a == kNowhere ? 0 : a);
      if (length == kNowhere) break;
      opens.insert(opens.begin(), {Piece::Open, b - length, b});
      b -= length;
    }
    if (a != kNowhere && b != kNowhere && a > b) {  // not as the marks are written: all of it one point
      closes.clear();
      opens.clear();
      i = first;
      j = last;
      a = from;
      b = to;
    }
    pieces.insert(pieces.end(), closes.begin(), closes.end());
    bool line_break = false;
    for (std::size_t k = i; k < j; ++k) line_break = line_break || units[k].kind == Unit::Break;
    if (a != kNowhere && b != kNowhere && (a < b || line_break)) {
      const bool escape = !line_break && i == j && b == a + 1 && page_[a] == '\\' && last < units.size() &&
                          units[last].kind == Unit::Words && Punctuation(page_[b]);
      pieces.push_back({escape ? Piece::Escape : line_break ? Piece::Break : Piece::Point, a, b});
    }
    // Marks whose bytes were not found: they wrap what they wrapped, their
    // bytes stay in the point or the bytes kept.
    for (std::size_t k = i; k < j; ++k)
      if (units[k].kind == Unit::Enter || units[k].kind == Unit::Leave)
        pieces.push_back({units[k].kind == Unit::Enter ? Piece::Open : Piece::Close});
    pieces.insert(pieces.end(), opens.begin(), opens.end());
  }

  void FinishBlock() {
    if (events_.empty() || !fault_.empty()) {
      events_.clear();
      return;
    }
    const std::vector<Unit> units = Units();
    events_.clear();
    std::vector<Piece> pieces;
    std::size_t previous = kNowhere;  // the last anchor
    for (std::size_t k = 0; k <= units.size(); ++k) {
      if (k < units.size() && !units[k].Anchor()) continue;
      const std::size_t first = previous == kNowhere ? 0 : previous + 1;
      Gap(units, first, k, previous == kNowhere ? kNowhere : units[previous].end,
          k < units.size() ? units[k].begin : kNowhere, pieces);
      if (k == units.size()) break;
      const Unit& anchor = units[k];
      pieces.push_back({anchor.kind == Unit::Words       ? Piece::Words
                        : anchor.kind == Unit::Reference ? Piece::Reference
                                                         : Piece::Point,
                        anchor.begin, anchor.end});
      previous = k;
    }
    Block(pieces);
  }

  void Keep(std::size_t to) {
    if (to < cursor_) {
      Fail("the document's parse puts its parts out of their order: it could not come back as it was");
      return;
    }
    document_.kept.back() += page_.substr(cursor_, to - cursor_);
    cursor_ = to;
  }

  std::ptrdiff_t Top() const { return tags_.empty() ? -1 : static_cast<std::ptrdiff_t>(tags_.back()); }

  void Point(std::string bytes, bool in_space) {
    block_.marks.push_back({block_.text.size(), block_.text.size(), std::move(bytes), {}, true, in_space, Top()});
  }

  // The whitespace held back is the block's only where words follow it.
  void CommitSpace() {
    if (pending_space_.empty()) return;
    if (block_.text.empty()) {
      Point(std::move(pending_space_), false);
    } else {
      if (pending_space_ != " ") Point(pending_space_, true);
      block_.text.push_back(U' ');
    }
    pending_space_.clear();
  }

  void Block(const std::vector<Piece>& pieces) {
    block_ = TextBlock();
    tags_.clear();
    pending_space_.clear();
    bool started = false;
    for (const Piece& piece : pieces) {
      std::string bytes;
      if (piece.begin != kNowhere) {
        if (!started) Keep(piece.begin);
        started = true;
        if (piece.begin != cursor_)
          Fail("the document's parse puts its parts out of their order: it could not come back as it was");
        if (!fault_.empty()) return;
        bytes = page_.substr(piece.begin, piece.end - piece.begin);
        cursor_ = piece.end;
      }
      switch (piece.kind) {
        case Piece::Words:
          Words(bytes);
          break;
        case Piece::Reference:
          CommitSpace();
          if (const auto reference = CharacterReference(bytes); reference && reference->second == bytes.size()) {
            forms_.try_emplace(reference->first, bytes);
            block_.text.push_back(reference->first);
          } else {
            Point(bytes, false);
          }
          break;
        case Piece::Point:
          CommitSpace();
          Point(bytes, false);
          break;
        case Piece::Break:
          CommitSpace();
          Point(bytes, !block_.text.empty());
          if (!block_.text.empty()) block_.text.push_back(U' ');
          break;
        case Piece::Escape:
          // The character after it is written so wherever the block has it.
          forms_[static_cast<unsigned char>(page_[piece.end])] = std::string("\\") + page_[piece.end];
          break;
        case Piece::Open:
          CommitSpace();
          if (tags_.size() >= kDeepestMarkdown) {
            Fail("the document nests its emphasis and links more than " + std::to_string(kDeepestMarkdown) + " deep");
            return;
          }
          block_.marks.push_back({block_.text.size(), block_.text.size(), bytes, {}, false, false, Top()});
          tags_.push_back(block_.marks.size() - 1);
          break;
        case Piece::Close:
          CommitSpace();
          if (tags_.empty()) {
            Point(bytes, false);
            break;
          }
          block_.marks[tags_.back()].close = bytes;
          block_.marks[tags_.back()].end = block_.text.size();
          tags_.pop_back();
          break;
      }
    }
    for (const std::size_t open : tags_) block_.marks[open].end = block_.text.size();
    std::string after = std::move(pending_space_);
    pending_space_.clear();
    if (block_.text.find_first_not_of(U" ") == std::u32string::npos) {  // marks alone: kept as they are
      WriteBlock(
          block_.text, block_.marks, [](std::u32string_view, std::string&) {}, document_.kept.back());
    } else {
      document_.Add(std::move(block_));
    }
    document_.kept.back() += after;
  }

  void Words(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
      if (Space(bytes[at])) {
        pending_space_ += bytes[at++];
        continue;
      }
      CommitSpace();
      std::size_t length = 1;
      while (at + length < bytes.size() && (static_cast<unsigned char>(bytes[at + length]) & 0xC0) == 0x80) ++length;
      block_.text += utf8::Decode(bytes.substr(at, length));
      at += length;
    }
  }

  std::string_view page_;
  Document& document_;
  Forms& forms_;
  std::size_t cursor_ = 0;
  std::vector<MD_BLOCKTYPE> blocks_;
  std::vector<Event> events_;  // of the block of text open
  TextBlock block_;
  std::vector<std::size_t> tags_;  // the marks open, by their place
  std::string pending_space_;
  std::string fault_;
};

}  // namespace

Status ReadMarkdown(std::string_view bytes, Document& document) {
  const bool utf8 = ReadsAsUtf8(bytes);
  const std::string page = utf8 ? std::string(bytes) : utf8::Encode(cp1252::Decode(bytes));
  document = Document();
  document.back_to_windows_1252 = !utf8;
  auto forms = std::make_shared<Forms>();
  const std::size_t start = std::string_view(page).starts_with("\xEF\xBB\xBF") ? 3 : 0;
  const std::size_t front_matter = markdown::FrontMatterEnd(page, start);
  MarkdownReader reader(page, document, *forms);
  if (Status read = reader.Read(front_matter != 0 ? front_matter : start); !read.ok()) return read;
  // The document's own bytes were read from a copy that goes: it keeps its own.
  document.write_text = [forms, utf8](std::u32string_view text, std::string& written) {
    for (const char32_t c : text) {
      if (const auto form = forms->find(c); form != forms->end()) {
        written += form->second;
      } else if (!utf8 && !cp1252::FromUnicode(c)) {
        written += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
      } else {
        utf8::EncodeAppend(std::u32string_view(&c, 1), written);
      }
    }
  };
  return Status::Ok();
}

}  // namespace parlavo
