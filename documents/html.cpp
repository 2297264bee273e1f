/*
 * Splits an HTML page into bytes kept as they are and blocks of text to translate. ReadHtml brings
 * the page to UTF-8, has Gumbo parse it and walks the tree, whose nodes carry offsets into the
 * page; one cursor follows them forward, so bytes between nodes are not lost. Text gathers in an
 * open block, inline tags and other points become its marks, and a tag that parts sentences
 * flushes it into the document. The forms of characters met on the way are shared with the writer
 * left in the document, which runs later, when the blocks are written.
 */
#include "documents/html.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "documents/text_writers.h"
#include "text/cp1252.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

struct Entity {
  std::string_view name;
  char32_t character;
};
// Must be sorted by name, without the & and the semicolon, since CharacterReference searches it by
// halves.
constexpr Entity kEntities[] = {
#include "documents/html_entities.inc"
};

// Tags whose text is part of the sentence around them.
const std::unordered_set<std::string_view> kInline = {
    "a",     "abbr", "b", "bdi", "bdo",  "big",   "cite", "data",   "del",    "dfn", "em",  "font", "i",  "ins", "kbd",
    "label", "mark", "q", "s",   "samp", "small", "span", "strike", "strong", "sub", "sup", "time", "tt", "u",   "var"};
// Tags kept whole with all they hold: inside a sentence, a point of it.
const std::unordered_set<std::string_view> kKept = {"code",   "script", "style",  "textarea", "svg",
                                                    "math",   "object", "select", "template", "noscript",
                                                    "iframe", "pre",    "xmp",    "listing",  "plaintext"};

// The same five characters as the find_first_not_of calls below, and the two must stay alike. A
// no-break space is not among them, so it counts as text.
bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// How the page writes a character: the first form it used for it.
using Forms = std::map<char32_t, std::string>;

// Each byte of the page before `cursor_` has gone to the document's kept bytes, the open block or
// `pending_space_`. `page_` has to be the very buffer Gumbo parsed, since its offsets are used as
// they come.
class HtmlReader {
 public:
  HtmlReader(std::string_view page, Document& document, Forms& forms)
      : page_(page), document_(document), forms_(forms) {}

  // The block is flushed before the page's tail is kept; the other way round, the tail would
  // become a point of the last block. After a fault the document is left half filled.
  Status Read(const GumboNode* root) {
    Walk(root, 0);
    if (fault_.empty()) {
      Flush();
      Keep(page_.size());
    }
    return fault_.empty() ? Status::Ok() : Status::Error(fault_);
  }

 private:
  // The page's bytes up to `to` not yet read: kept, or a point of the open block.
  void Keep(std::size_t to) {
    // Bytes already read cannot be placed again, so a step backwards ends the reading; the first
    // fault is the one reported.
    if (to < cursor_) {
      if (fault_.empty())
        fault_ =
            "the page's parse puts its parts out of their order (text in a table but outside its cells?): "
            "it could not come back as it was";
      return;
    }
    if (to == cursor_) return;
    const std::string_view bytes = page_.substr(cursor_, to - cursor_);
    cursor_ = to;
    if (open_block_) {
      CommitSpace();
      Point(std::string(bytes), false);
    } else
      document_.kept.back() += bytes;
  }

  // A point wraps no text, so it begins and ends at the same place. With `in_space`, the caller
  // adds a space to the text right after, and the point's bytes are what the page had for that
  // space.
  void Point(std::string bytes, bool in_space) {
    block_.marks.push_back({block_.text.size(), block_.text.size(), std::move(bytes), {}, true, in_space, Top()});
  }

  // The innermost open inline tag, as an index into the block's marks, or -1 outside any.
  std::ptrdiff_t Top() const { return tags_.empty() ? -1 : static_cast<std::ptrdiff_t>(tags_.back()); }

  void OpenBlock() {
    if (open_block_) return;
    open_block_ = true;
    block_ = TextBlock();
  }

  // The whitespace held back is the block's only where words follow it.
  void CommitSpace() {
    // A block's text does not begin with this whitespace, which becomes a plain point there.
    // Elsewhere a run of whitespace is read as one space: for "a", LF, two spaces, "b" the text is
    // "a b", and a point keeps the LF and the spaces.
    if (pending_space_.empty()) return;
    if (block_.text.empty()) {
      Point(std::move(pending_space_), false);
    } else {
      if (pending_space_ != " ") Point(pending_space_, true);
      block_.text.push_back(U' ');
    }
    pending_space_.clear();
  }

  void Flush() {
    if (!open_block_) return;
    open_block_ = false;
    // Taken out first, so that trailing whitespace lands in the kept bytes after the block and not
    // in its text.
    std::string after = std::move(pending_space_);
    pending_space_.clear();
    // A tag a block inside it ends wraps the sentence up to there; its end tag
    // comes after.
    for (const std::size_t open : tags_) block_.marks[open].end = block_.text.size();
    tags_.clear();
    if (block_.text.empty()) {  // marks alone: kept as they are
      // With no text to write, the writer does nothing and the marks' bytes alone join the kept
      // ones.
      WriteBlock(
          block_.text, block_.marks, [](std::u32string_view, std::string&) {}, document_.kept.back());
    } else {
      document_.Add(std::move(block_));
    }
    // Add opened a new kept entry, so this comes after the block.
    document_.kept.back() += after;
  }

  void Text(std::size_t begin, std::string_view raw) {
    Keep(begin);
    // Blank text between blocks, such as the line break between two paragraphs, opens none.
    if (!open_block_ && raw.find_first_not_of(" \t\n\r\f") == std::string_view::npos) {
      Keep(begin + raw.size());
      return;
    }
    if (!open_block_) {
      // Its first spaces stay before the block.
      const std::size_t first = std::min(raw.size(), raw.find_first_not_of(" \t\n\r\f"));
      // Must come before OpenBlock: with a block open, Keep would make a point of these spaces.
      Keep(begin + first);
      raw.remove_prefix(first);
      begin += first;
      OpenBlock();
    }
    for (std::size_t at = 0; at < raw.size();) {
      if (Space(raw[at])) {
        const std::size_t end = std::min(raw.size(), raw.find_first_not_of(" \t\n\r\f", at));
        pending_space_ += raw.substr(at, end - at);
        at = end;
        continue;
      }
      CommitSpace();
      if (raw[at] == '&') {
        // An & that begins no known reference falls through and is read as the character itself.
        if (const auto reference = CharacterReference(raw.substr(at))) {
          // For "&eacute;" the text gets one character, and the writer will give back the same
          // eight bytes for it. A form already recorded stays.
          forms_.try_emplace(reference->first, raw.substr(at, reference->second));
          block_.text.push_back(reference->first);
          at += reference->second;
          continue;
        }
      }
      // One character: the page is UTF-8 here.
      std::size_t length = 1;
      while (at + length < raw.size() && (static_cast<unsigned char>(raw[at + length]) & 0xC0) == 0x80) ++length;
      const std::u32string character = utf8::Decode(raw.substr(at, length));
      // Recorded so that a page with a bare > gets it back bare; without a form, the writer would
      // escape it.
      if (raw[at] == '>') forms_.try_emplace(U'>', ">");
      block_.text += character;
      at += length;
    }
    // The loop took the bytes itself, without Keep, so the cursor catches up here, past any
    // whitespace still pending.
    cursor_ = begin + raw.size();
  }

  // An element whose end tag the page leaves out ends where its furthest descendant does: a
  // three-byte tag at offset 10 followed by two letters ends at 15.
  std::size_t EndOf(const GumboNode* node) const {
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
      const GumboText& text = node->v.text;
      return text.start_pos.offset + text.original_text.length;
    }
    const GumboElement& element = node->v.element;
    std::size_t end = element.start_pos.offset + element.original_tag.length;
    if (element.original_end_tag.length > 0) return element.end_pos.offset + element.original_end_tag.length;
    for (unsigned i = 0; i < element.children.length; ++i)
      end = std::max(end, EndOf(static_cast<const GumboNode*>(element.children.data[i])));
    return end;
  }

  void Walk(const GumboNode* node, std::size_t depth) {
    if (!fault_.empty()) return;
    // Bounds the recursion, so that a deeply nested page gives an error and does not exhaust the
    // stack.
    if (depth > kDeepestHtml) {
      fault_ = "the page nests its tags more than " + std::to_string(kDeepestHtml) + " deep";
      return;
    }
    switch (node->type) {
      case GUMBO_NODE_DOCUMENT:
        for (unsigned i = 0; i < node->v.document.children.length; ++i)
          Walk(static_cast<const GumboNode*>(node->v.document.children.data[i]), depth + 1);
        return;
      case GUMBO_NODE_WHITESPACE:
        // After the body, the parser's whitespace stretches across the end tags it passed.
        if (std::string_view raw(node->v.text.original_text.data, node->v.text.original_text.length);
            raw.find_first_not_of(" \t\n\r\f") != std::string_view::npos) {
          Keep(node->v.text.start_pos.offset);
          Keep(node->v.text.start_pos.offset + raw.size());
          return;
        }
        [[fallthrough]];
      case GUMBO_NODE_TEXT:
        Text(node->v.text.start_pos.offset, {node->v.text.original_text.data, node->v.text.original_text.length});
        return;
      case GUMBO_NODE_CDATA:
      case GUMBO_NODE_COMMENT:
        if (open_block_) CommitSpace();
        Keep(node->v.text.start_pos.offset);
        Keep(EndOf(node));
        return;
      case GUMBO_NODE_ELEMENT:
      case GUMBO_NODE_TEMPLATE:
        break;
    }
    const GumboElement& element = node->v.element;
    // A tag Gumbo does not know gets an empty name, which is in neither set, so in HTML it parts
    // sentences as a paragraph does.
    const std::string_view name =
        element.tag == GUMBO_TAG_UNKNOWN ? std::string_view() : gumbo_normalized_tagname(element.tag);
    // The parser adds elements the page never wrote, such as a body or a tbody; without tags of
    // their own they neither make a mark nor end a block.
    const bool own_tag = element.original_tag.length > 0;
    if (kKept.contains(name) || element.tag_namespace != GUMBO_NAMESPACE_HTML) {
      // A <pre> ends the sentence and is kept between blocks. The others become a point when a
      // sentence is open, and otherwise stay in the kept bytes without opening one.
      if (open_block_ && name != "pre") {
        CommitSpace();
      } else {
        Flush();
      }
      Keep(element.start_pos.offset);
      Keep(EndOf(node));
      if (name == "pre") Flush();
      return;
    }
    const bool inline_tag = own_tag && kInline.contains(name);
    const bool void_inline = name == "br" || name == "img" || name == "wbr";
    if (void_inline && open_block_) {
      // A line break parts the words on either side: the run reads a space
      // there (an image or a <wbr> parts nothing).
      Keep(element.start_pos.offset);
      CommitSpace();
      const std::size_t end = EndOf(node);
      // "one<br>two" is read as "one two", and the tag is the point behind that space. Before the
      // block has any text, the tag is an ordinary point and adds no space.
      if (name == "br" && !block_.text.empty()) {
        Point(std::string(page_.substr(cursor_, end - cursor_)), true);
        block_.text.push_back(U' ');
        cursor_ = end;
      }
      Keep(end);
      return;
    }
    if (inline_tag) {
      // The order matters: bytes before the tag are placed while no block may yet be open, then
      // the pending space is committed so that it stays outside the tag.
      Keep(element.start_pos.offset);
      OpenBlock();
      CommitSpace();
      // The tag's bytes are in the mark, so the cursor skips them. The mark takes Top() as its
      // parent before it is pushed on `tags_` itself.
      cursor_ = element.start_pos.offset + element.original_tag.length;
      block_.marks.push_back({block_.text.size(),
                              block_.text.size(),
                              std::string(element.original_tag.data, element.original_tag.length),
                              {},
                              false,
                              false,
                              Top()});
      tags_.push_back(block_.marks.size() - 1);
    } else if (own_tag || element.original_end_tag.length > 0) {
      // The tag's own bytes are not taken here: the cursor stays before them, and the next Keep
      // puts them among the kept bytes.
      Flush();
    }
    for (unsigned i = 0; i < element.children.length; ++i)
      Walk(static_cast<const GumboNode*>(element.children.data[i]), depth + 1);
    if (!fault_.empty()) return;
    if (inline_tag) {
      // Flush empties `tags_`, so in <b>one<div>two</div>three</b> nothing is left to close at the
      // end of the <b>, and its end tag is read by a later Keep.
      const std::size_t mark = tags_.empty() ? block_.marks.size() : tags_.back();
      if (!open_block_ || mark >= block_.marks.size()) return;  // a block inside it ended the sentence
      // Whitespace before the end tag is the tag's.
      CommitSpace();
      // Without an end tag in the page, `close` stays empty and none is added in writing.
      if (element.original_end_tag.length > 0) {
        Keep(element.end_pos.offset);
        if (!fault_.empty()) return;
        block_.marks[mark].close.assign(element.original_end_tag.data, element.original_end_tag.length);
        cursor_ = element.end_pos.offset + element.original_end_tag.length;
      }
      block_.marks[mark].end = block_.text.size();
      tags_.pop_back();
    } else if (own_tag || element.original_end_tag.length > 0) {
      // Text after the end tag then begins a block of its own.
      Flush();
    }
  }

  std::string_view page_;
  Document& document_;
  Forms& forms_;
  std::size_t cursor_ = 0;
  bool open_block_ = false;
  TextBlock block_;
  std::vector<std::size_t> tags_;  // the inline tags open, by their marks
  std::string pending_space_;      // whitespace read, not yet the block's
  std::string fault_;
};

}  // namespace

// `text` must begin at the &, which is skipped unread. The answer holds the character and the
// bytes it took, both ends included: "&#x20AC;" gives U+20AC and 8. A reference without its
// semicolon is not recognised.
std::optional<std::pair<char32_t, std::size_t>> CharacterReference(std::string_view text) {
  const std::size_t semicolon = text.find(';');
  if (text.size() < 3 || semicolon == std::string_view::npos || semicolon > 32) return std::nullopt;
  const std::string_view name = text.substr(1, semicolon - 1);
  if (name.starts_with('#')) {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // Seven digits reach at most 0xFFFFFFF, so the value cannot overflow before its range is
    // checked.
    if (digits.empty() || digits.size() > 7) return std::nullopt;
    char32_t value = 0;
    for (const char c : digits) {
      const int digit = c >= '0' && c <= '9'          ? c - '0'
                        : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                      : -1;
      if (digit < 0) return std::nullopt;
      value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return std::pair{value, semicolon + 1};
  }
  const auto found = std::lower_bound(std::begin(kEntities), std::end(kEntities), name,
                                      [](const Entity& e, std::string_view n) { return e.name < n; });
  if (found == std::end(kEntities) || found->name != name) return std::nullopt;
  return std::pair{found->character, semicolon + 1};
}

Status ReadHtml(std::string_view bytes, Document& document) {
  const bool utf8 = ReadsAsUtf8(bytes);
  const std::string page = utf8 ? std::string(bytes) : utf8::Encode(cp1252::Decode(bytes));
  document = Document();
  // Set after the document is emptied, which would reset it.
  document.back_to_windows_1252 = !utf8;
  // Shared because the writer stored in the document goes on using the forms after this function
  // returns.
  auto forms = std::make_shared<Forms>();
  // The deleter frees the tree on every way out. The tree points into `page`, which is declared
  // earlier and so outlives it.
  const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
      gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size()),
      [](GumboOutput* parsed) { gumbo_destroy_output(&kGumboDefaultOptions, parsed); });
  if (!output) return Status::Error("the page could not be parsed");
  HtmlReader reader(page, document, *forms);
  if (Status read = reader.Read(output->document); !read.ok()) return read;
  // The page's own bytes were read from a copy that goes: the document keeps its own.
  document.write_text = [forms, utf8](std::u32string_view text, std::string& written) {
    // The page's own form comes first, then the escapes that markup needs. In a Windows-1252 page,
    // a character the code page lacks becomes a numeric reference, so U+0107 is written "&#263;"
    // and survives the conversion back.
    for (const char32_t c : text) {
      if (const auto form = forms->find(c); form != forms->end()) {
        written += form->second;
      } else if (c == U'&' || c == U'<' || c == U'>') {
        written += c == U'&' ? "&amp;" : c == U'<' ? "&lt;" : "&gt;";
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
