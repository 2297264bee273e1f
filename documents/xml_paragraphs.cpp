/*
 * Splits XML into blocks of text and the bytes around them, so that the markup can be written back
 * as it came. pugixml's tree tells only what stands where; the bytes themselves are cut from the
 * source by offset. ReadXmlParagraphs parses and passes the tree to XmlReader, whose Walk visits
 * the nodes in document order. One cursor moves forward over the source: Keep hands on the bytes
 * up to a place, and Text turns characters into the block's text. The first fault ends the walk
 * and becomes the error returned.
 */
#include "documents/xml_paragraphs.h"

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>

#include "documents/html.h"
#include "text/utf8.h"

namespace parlavo {
namespace {

using Forms = std::map<char32_t, std::string>;

// A no-break space is not among these, so it stays a character of the text.
bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class XmlReader {
 public:
  XmlReader(std::string_view xml, const std::string& name, const XmlVocabulary& words, Document& document, Forms& forms)
      : xml_(xml), name_(name), words_(words), document_(document), forms_(forms) {}

  Status Read(const pugi::xml_node& root) {
    for (const pugi::xml_node& child : root.children()) Walk(child, 0, false);
    // Takes what follows the last node visited, such as the root's end tag, which would otherwise
    // be lost.
    if (fault_.empty()) Keep(xml_.size());
    return fault_.empty() ? Status::Ok() : Status::Error(fault_);
  }

 private:
  std::size_t Find(std::string_view what, std::size_t from) const {
    const std::size_t at = xml_.find(what, from);
    return at == std::string_view::npos ? xml_.size() : at + what.size();
  }

  // The end of an element's start tag, past its '>'.
  std::size_t StartTagEnd(const pugi::xml_node& node) const {
    // A '>' may stand bare in an attribute's value, as in a="x>y", so it ends the tag only outside
    // quotes.
    char quote = 0;
    for (std::size_t at = static_cast<std::size_t>(node.offset_debug()); at < xml_.size(); ++at) {
      const char c = xml_[at];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        return at + 1;
      }
    }
    return xml_.size();
  }

  // offset_debug points past a node's opening characters, so their count is taken off: a comment
  // whose content is at 14 begins at 10.
  std::size_t Begin(const pugi::xml_node& node) const {
    const std::size_t offset = static_cast<std::size_t>(node.offset_debug());
    const std::size_t before = node.type() == pugi::node_element                                       ? 1  // <
                               : node.type() == pugi::node_cdata                                       ? 9  // <![CDATA[
                               : node.type() == pugi::node_comment                                     ? 4  // <!--
                               : node.type() == pugi::node_pi || node.type() == pugi::node_declaration ? 2  // <?
                                                                                                       : 0;
    return offset >= before ? offset - before : 0;
  }

  // Each node's end is found once: an element's is found from its last
  // child's, so a deep document costs no more than its size.
  std::size_t End(const pugi::xml_node& node, std::size_t depth = 0) const {
    if (const auto known = ends_.find(node.internal_object()); known != ends_.end()) return known->second;
    const std::size_t end = FindEnd(node, depth);
    ends_.emplace(node.internal_object(), end);
    return end;
  }

  // An element's end tag is the first one after its last child's end. For an element p at byte 0
  // holding only "Hi", the start tag ends at 3 and the text at 5, where the end tag starts and
  // runs to 9, the result.
  std::size_t FindEnd(const pugi::xml_node& node, std::size_t depth) const {
    const std::size_t offset = static_cast<std::size_t>(node.offset_debug());
    switch (node.type()) {
      case pugi::node_pcdata: {
        const std::size_t at = xml_.find('<', offset);
        return at == std::string_view::npos ? xml_.size() : at;
      }
      case pugi::node_cdata:
        return Find("]]>", offset);
      case pugi::node_comment:
        return Find("-->", offset);
      case pugi::node_pi:
      case pugi::node_declaration:
        return Find("?>", offset);
      case pugi::node_element: {
        const std::size_t start_end = StartTagEnd(node);
        if (start_end >= 2 && xml_[start_end - 2] == '/') return start_end;  // <text:s/>
        const pugi::xml_node last = node.last_child();
        // The depth check bounds the recursion, which goes down a whole subtree before Walk has
        // counted its levels.
        const std::size_t inner_end = last && depth < kDeepestXml ? End(last, depth + 1) : start_end;
        const std::size_t end_tag = xml_.find("</", inner_end);
        return Find(">", end_tag == std::string_view::npos ? inner_end : end_tag);
      }
      default:
        return offset;
    }
  }

  // Inside a block the bytes become a point at the text's present end; outside they join the last
  // kept piece. A place behind the cursor means the offsets went backwards, so it is a fault.
  void Keep(std::size_t to) {
    if (to < cursor_) {
      if (fault_.empty()) fault_ = name_ + "'s parts are out of their order: it could not come back as it was";
      return;
    }
    if (to == cursor_) return;
    const std::string_view bytes = xml_.substr(cursor_, to - cursor_);
    cursor_ = to;
    if (in_block_) {
      // White space still pending stood before these bytes, so it is placed first.
      CommitSpace();
      Point(std::string(bytes), false);
    } else {
      document_.kept.back() += bytes;
    }
  }

  // Marks are named by index, as pointers would not survive the vector's growth; -1 means no mark
  // is open.
  std::ptrdiff_t Top() const { return tags_.empty() ? -1 : static_cast<std::ptrdiff_t>(tags_.back()); }

  // A point covers no text: both its places are the text's present size, so it is pushed before
  // the space it stands for.
  void Point(std::string bytes, bool in_space) {
    block_.marks.push_back({block_.text.size(),
                            block_.text.size(),
                            std::move(bytes),
                            {},
                            true,
                            in_space,
                            Top(),
                            !words_.text.empty() && !tags_.empty()});
  }

  // Turns the pending white space into a single space. A line break and two spaces between a and b
  // give "a b", and a point holds the three characters; a lone space needs no point. Before the
  // block's first character no space is added and the white space is only a point.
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

  // White space is only collected here, since what follows decides its place: it may run on into
  // the next text node or be the last of the paragraph.
  void Text(std::size_t begin, std::size_t end) {
    Keep(begin);
    for (std::size_t at = begin; at < end;) {
      if (Space(xml_[at])) {
        pending_space_ += xml_[at++];
        continue;
      }
      CommitSpace();
      if (xml_[at] == '&') {
        if (const auto reference = CharacterReference(xml_.substr(at, end - at))) {
          // The first spelling met is kept and used for the character throughout: after &#233;
          // each é is written that way.
          forms_.try_emplace(reference->first, xml_.substr(at, reference->second));
          block_.text.push_back(reference->first);
          at += reference->second;
          continue;
        }
      }
      // A character is its lead byte and the continuation bytes after it: é, the bytes C3 A9, has
      // length 2.
      std::size_t length = 1;
      while (at + length < end && (static_cast<unsigned char>(xml_[at + length]) & 0xC0) == 0x80) ++length;
      if (xml_[at] == '>') forms_.try_emplace(U'>', ">");
      block_.text += utf8::Decode(xml_.substr(at, length));
      at += length;
    }
    // The span is now in the text or in pending_space_, so the cursor skips it; a Keep would write
    // it twice.
    cursor_ = end;
  }

  // Below a paragraph in_paragraph stays true, so a paragraph nested in another starts no block of
  // its own. Depth is 0 at the top: 400 is still read, 401 is a fault.
  void Walk(const pugi::xml_node& node, std::size_t depth, bool in_paragraph) {
    if (!fault_.empty()) return;
    if (depth > kDeepestXml) {
      fault_ = name_ + " nests its elements more than " + std::to_string(kDeepestXml) + " deep";
      return;
    }
    if (node.offset_debug() < 0) {
      fault_ = name_ + " could not be read as it was written";
      return;
    }
    if (node.type() == pugi::node_doctype) {
      fault_ = name_ + " declares a DTD, which no document needs: it is refused";
      return;
    }
    if (node.type() != pugi::node_element) {
      // Where the vocabulary names a text element, text directly in any other element, such as
      // indentation, is kept as markup.
      if (in_paragraph && node.type() == pugi::node_pcdata &&
          (words_.text.empty() || std::string_view(node.parent().name()) == words_.text)) {
        Text(Begin(node), End(node));
      } else {
        Keep(Begin(node));
        Keep(End(node));
      }
      return;
    }
    const std::string_view name = node.name();
    const std::size_t begin = Begin(node), start_end = StartTagEnd(node), end = End(node);
    const bool empty = xml_[start_end - 2] == '/';
    if (!in_paragraph && words_.paragraphs.contains(name)) {
      Keep(start_end);
      if (empty) return;
      in_block_ = true;
      block_ = TextBlock();
      tags_.clear();
      for (const pugi::xml_node& child : node.children()) Walk(child, depth + 1, true);
      if (!fault_.empty()) return;
      // Searching back from the element's end finds the paragraph's own end tag and not a child's.
      const std::size_t end_tag = xml_.rfind("</", end - 1);
      Keep(end_tag);
      in_block_ = false;
      for (const std::size_t open : tags_) block_.marks[open].end = block_.text.size();
      std::string after = std::move(pending_space_);
      pending_space_.clear();
      // A paragraph without text makes no block: its marks go straight to the kept bytes, and the
      // writer given does nothing because there are no characters.
      if (block_.text.empty()) {
        WriteBlock(
            block_.text, block_.marks, [](std::u32string_view, std::string&) {}, document_.kept.back());
      } else {
        document_.Add(std::move(block_));
      }
      document_.kept.back() += after;
      Keep(end);
      return;
    }
    if (!in_paragraph) {
      Keep(start_end);
      for (const pugi::xml_node& child : node.children()) Walk(child, depth + 1, false);
      return;
    }
    if (words_.spaces.contains(name)) {
      Keep(begin);
      CommitSpace();
      // The cursor is moved by hand because Keep would make a point that does not count as a
      // space.
      cursor_ = end;
      const bool in_space = !block_.text.empty();
      Point(std::string(xml_.substr(begin, end - begin)), in_space);
      if (in_space) block_.text.push_back(U' ');
      return;
    }
    if (!words_.text.empty() && name == words_.text) {  // its tags are points, its text the sentence's
      Keep(start_end);
      if (empty) return;
      for (const pugi::xml_node& child : node.children()) Walk(child, depth + 1, true);
      Keep(end);
      return;
    }
    // A run of Office Open XML is a mark from its start to its first text and
    // from its last text to its end, so that a part of it holds its
    // properties whole, and what stands between two of its texts (a tab, a
    // break) is one point, which goes where the run reads a space if it
    // holds one; a run without text is kept whole.
    std::vector<pugi::xml_node> texts;
    // Self-closing text elements are left out, as they have no inside where the mark could open.
    if (!words_.text.empty())
      for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element && std::string_view(child.name()) == words_.text &&
            xml_[StartTagEnd(child) - 2] != '/')
          texts.push_back(child);
    if (words_.marks.contains(name) && !empty && (words_.text.empty() || !texts.empty())) {
      Keep(begin);
      CommitSpace();
      // For a w:r with a w:rPr and a w:t holding "Hi", the opening bytes run from the start of w:r
      // through the start tag of w:t, the closing bytes are both end tags, and the mark covers 0
      // to 2.
      const std::size_t open_end = texts.empty() ? start_end : StartTagEnd(texts.front());
      cursor_ = open_end;
      block_.marks.push_back({block_.text.size(),
                              block_.text.size(),
                              std::string(xml_.substr(begin, open_end - begin)),
                              {},
                              false,
                              false,
                              Top()});
      // The mark's end and closing bytes are filled in after its contents; until then it is the
      // Top of what is made inside it.
      tags_.push_back(block_.marks.size() - 1);
      if (texts.empty()) {
        for (const pugi::xml_node& child : node.children()) Walk(child, depth + 1, true);
      } else {
        for (std::size_t i = 0; i < texts.size(); ++i) {
          if (i > 0) {
            bool space = false;
            for (pugi::xml_node between = texts[i - 1].next_sibling(); between && between != texts[i];
                 between = between.next_sibling())
              space = space || (between.type() == pugi::node_element && words_.spaces.contains(between.name()));
            CommitSpace();
            // The cursor stands at the previous text's end tag, so the point takes that tag, what
            // lies between and the next start tag in one piece.
            const std::size_t next = StartTagEnd(texts[i]);
            const bool in_space = space && !block_.text.empty();
            Point(std::string(xml_.substr(cursor_, next - cursor_)), in_space);
            if (in_space) block_.text.push_back(U' ');
            cursor_ = next;
          }
          for (const pugi::xml_node& text : texts[i].children()) Walk(text, depth + 2, true);
          if (!fault_.empty()) return;
          // Stops before the text's end tag, which goes to the next point or, after the last text,
          // to the mark's closing bytes.
          Keep(xml_.rfind("</", End(texts[i]) - 1));
        }
      }
      if (!fault_.empty()) return;
      const std::size_t end_tag = texts.empty() ? xml_.rfind("</", end - 1) : cursor_;
      Keep(end_tag);  // whitespace before the end tag is the tag's
      // Has to come before the end is set: in a mark holding "bold " the last space is still
      // pending, and the mark must end at 5, not 4.
      CommitSpace();
      block_.marks[tags_.back()].close = std::string(xml_.substr(end_tag, end - end_tag));
      block_.marks[tags_.back()].end = block_.text.size();
      tags_.pop_back();
      cursor_ = end;
      return;
    }
    // A frame, a note, a bookmark, a field: kept whole, where it stood.
    Keep(begin);
    CommitSpace();
    Keep(end);
  }

  std::string_view xml_;
  const std::string& name_;
  const XmlVocabulary& words_;
  Document& document_;
  Forms& forms_;
  std::size_t cursor_ = 0;
  bool in_block_ = false;
  TextBlock block_;
  std::vector<std::size_t> tags_;
  std::string pending_space_;
  std::string fault_;
  // Keyed by pugixml's node pointers, so it holds only while the parsed tree lives unchanged.
  mutable std::unordered_map<const void*, std::size_t> ends_;
};

}  // namespace

Status ReadXmlParagraphs(std::string_view xml, const std::string& name, const XmlVocabulary& words,
                         Document& document) {
  document = Document();
  if (!utf8::IsValid(xml)) return Status::Error(name + " is not UTF-8");
  pugi::xml_document parsed;
  // Comments and the like must be nodes too: FindEnd looks for an end tag after the last child,
  // and would take one written inside an unlisted comment. White space between elements needs its
  // nodes to be read as text, and the doctype needs one to be refused.
  const unsigned options = pugi::parse_ws_pcdata | pugi::parse_cdata | pugi::parse_comments | pugi::parse_pi |
                           pugi::parse_declaration | pugi::parse_doctype;
  const pugi::xml_parse_result result = parsed.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
  if (!result)
    return Status::Error(name + " is no XML: " + result.description() + " at byte " + std::to_string(result.offset));
  // Shared with the writer below, which the document keeps after this call returns.
  auto forms = std::make_shared<Forms>();
  XmlReader reader(xml, name, words, document, *forms);
  if (Status read = reader.Read(parsed); !read.ok()) return read;
  document.write_text = [forms](std::u32string_view text, std::string& written) {
    for (const char32_t c : text) {
      // These two are escaped whatever the source's spelling, since bare they would start a
      // reference or a tag.
      if (c == U'&' || c == U'<') {
        written += c == U'&' ? "&amp;" : "&lt;";
      } else if (const auto form = forms->find(c); form != forms->end()) {
        written += form->second;
      } else if (c == U'>') {
        written += "&gt;";
      } else {
        utf8::EncodeAppend(std::u32string_view(&c, 1), written);
      }
    }
  };
  return Status::Ok();
}

}  // namespace parlavo
