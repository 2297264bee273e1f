#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "base/status.h"
#include "documents/document.h"

namespace parlavo {

// The names of an office document's XML that make its paragraphs.
struct XmlVocabulary {
  std::unordered_set<std::string_view> paragraphs;  // each a block
  std::unordered_set<std::string_view> marks;       // inline formatting: a mark around its words
  std::unordered_set<std::string_view> spaces;      // a point where the run reads a space
  // Where a paragraph's text is: in any element of it when empty, else only
  // in this one, whose tags are points (the text of a run of Office Open XML).
  std::string_view text;
};

// An office document's XML member (`name` in the messages): each paragraph
// is a block, its marks and spaces as the vocabulary says, and any other
// element in it a point kept whole. Everything outside the paragraphs stays
// byte for byte. A DTD is refused (no entity of one is ever expanded), and
// so is nesting deeper than kDeepestXml.
inline constexpr std::size_t kDeepestXml = 400;
Status ReadXmlParagraphs(std::string_view xml, const std::string& name, const XmlVocabulary& words, Document& document);

}  // namespace parlavo
