#pragma once

// Where CommonMark writes what the parser reports without its bytes: the
// delimiters of emphasis, links, code spans and images around the texts
// it places, and the front matter before a document.
#include <cstddef>
#include <limits>
#include <string_view>

namespace parlavo::markdown {

inline constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
inline constexpr int kAutolink = -1;  // a span type of ours: <http://...>, kept whole
// The bytes a link's tail is looked for in: a document of many links whose
// tails are not where they are looked for takes no longer than its size.
inline constexpr std::size_t kLongestLinkTail = 4096;

// The end of a link's destination and title after its text's "]" at `at`:
// "](url "title")", "][label]", "]"; kNowhere where there is none.
std::size_t LinkTail(std::string_view page, std::size_t at);

// The length of a span's closing bytes from `at` (before `limit`), or of its
// opening bytes before `at` (after `floor`); kNowhere where the bytes are
// not what the span (an md4c span type) is written with.
std::size_t CloseLength(std::string_view page, int type, std::size_t at, std::size_t limit);
std::size_t OpenLength(std::string_view page, int type, std::size_t at, std::size_t floor);

// A code span, an image or an autolink: its bytes around the text inside
// it, [begin, end); unchanged where its delimiters are not found.
void Widen(std::string_view page, int type, std::size_t& begin, std::size_t& end);

// The end of front matter: a first line of --- (or +++) at `from` down to
// the line that closes it (--- or ..., or +++); 0 where there is none.
std::size_t FrontMatterEnd(std::string_view page, std::size_t from);

}  // namespace parlavo::markdown
