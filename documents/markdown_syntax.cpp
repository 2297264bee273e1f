/*
 * Finds the bytes of Markdown marks by scanning out from the edges of text whose place is already
 * known. CloseLength measures a mark forward from where a text ends, OpenLength one backward from
 * where a text begins, and Widen grows a range on both sides to take in its delimiters. LinkTail
 * serves both CloseLength and Widen, since links and images end alike. Nothing here keeps state,
 * and a mark not written as expected is reported rather than guessed.
 */
#include "documents/markdown_syntax.h"

#include <md4c.h>

#include <algorithm>
#include <string>

namespace parlavo::markdown {
namespace {

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool Delimiter(char c) { return c == '*' || c == '_' || c == '~'; }

}  // namespace

// From the ']' at `at`, gives the place just past the link's end: past "](u)", past "][ref]", or
// past a lone ']'.
std::size_t LinkTail(std::string_view page, std::size_t at) {
  if (at >= page.size() || page[at] != ']') return kNowhere;
  // Bounds the scan, so a tail that does not close within this length counts as not found.
  page = page.substr(0, std::min(page.size(), at + kLongestLinkTail));
  ++at;
  if (at < page.size() && page[at] == '(') {
    int depth = 0;
    char quote = 0;
    for (; at < page.size(); ++at) {
      const char c = page[at];
      if (c == '\\') {
        ++at;
      } else if (quote != 0) {
        if (c == quote) quote = 0;
      } else if ((c == '"' || c == '\'') && Space(page[at - 1])) {
        quote = c;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')' && --depth == 0) {
        return at + 1;
      }
    }
    return kNowhere;
  }
  if (at < page.size() && page[at] == '[') {
    for (std::size_t i = at + 1; i < page.size(); ++i) {
      if (page[i] == '\\')
        ++i;
      else if (page[i] == ']')
        return i + 1;
    }
    return kNowhere;
  }
  return at;
}

std::size_t CloseLength(std::string_view page, int type, std::size_t at, std::size_t limit) {
  const auto is = [&](std::size_t i, char c) { return i < limit && page[i] == c; };
  switch (type) {
    case MD_SPAN_EM:
      return is(at, '*') || is(at, '_') ? 1 : kNowhere;
    case MD_SPAN_STRONG:
      return (is(at, '*') || is(at, '_')) && is(at + 1, page[at]) ? 2 : kNowhere;
    case MD_SPAN_DEL:
      return is(at, '~') ? (is(at + 1, '~') ? 2 : 1) : kNowhere;
    case MD_SPAN_A: {
      const std::size_t end = LinkTail(page.substr(0, limit), at);
      return end == kNowhere ? kNowhere : end - at;
    }
  }
  return kNowhere;
}

std::size_t OpenLength(std::string_view page, int type, std::size_t at, std::size_t floor) {
  // Stops at `floor`, so an opening mark never claims bytes before it.
  const auto is = [&](std::size_t back, char c) { return at >= floor + back && page[at - back] == c; };
  switch (type) {
    case MD_SPAN_EM:
      return is(1, '*') || is(1, '_') ? 1 : kNowhere;
    case MD_SPAN_STRONG:
      return (is(1, '*') || is(1, '_')) && is(2, page[at - 1]) ? 2 : kNowhere;
    case MD_SPAN_DEL:
      return is(1, '~') ? (is(2, '~') ? 2 : 1) : kNowhere;
    case MD_SPAN_A:
      return is(1, '[') ? 1 : kNowhere;
  }
  return kNowhere;
}

// Both ends change together at the very end; each early return leaves the range as it came.
void Widen(std::string_view page, int type, std::size_t& begin, std::size_t& end) {
  std::size_t b = begin, e = end;
  if (type == MD_SPAN_CODE) {
    // Steps over a single padding space to reach the backticks, as in "`` `a` ``", where the
    // content is "`a`".
    if (b >= 2 && page[b - 1] == ' ' && page[b - 2] == '`') --b;
    if (e + 1 < page.size() && page[e] == ' ' && page[e + 1] == '`') ++e;
    const std::size_t inner_b = b, inner_e = e;
    while (b > 0 && page[b - 1] == '`') --b;
    while (e < page.size() && page[e] == '`') ++e;
    if (b == inner_b || e == inner_e) return;
  } else if (type == MD_SPAN_IMG) {
    while (b > 0 && Delimiter(page[b - 1])) --b;
    while (e < page.size() && Delimiter(page[e])) ++e;
    // Emphasis inside the description was skipped above, so from "a" in ![**a**](u) this looks
    // just before the "**".
    if (b < 2 || page.substr(b - 2, 2) != "![") return;
    b -= 2;
    e = LinkTail(page, e);
    if (e == kNowhere) return;
  } else {
    if (b < 1 || page[b - 1] != '<' || e >= page.size() || page[e] != '>') return;
    --b;
    ++e;
  }
  begin = b;
  end = e;
}

std::size_t FrontMatterEnd(std::string_view page, std::size_t from) {
  const std::string_view rest = page.substr(from);
  const std::string_view fence = rest.starts_with("---") ? "---" : rest.starts_with("+++") ? "+++" : "";
  if (fence.empty()) return 0;
  const auto line_end = [&](std::size_t at) {
    const std::size_t end = page.find('\n', at);
    return end == std::string_view::npos ? page.size() : end + 1;
  };
  const auto line = [&](std::size_t at) {
    std::string_view text = page.substr(at, line_end(at) - at);
    if (text.ends_with('\n')) text.remove_suffix(1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    return text;
  };
  // The fence must be the whole line: "----" opens nothing.
  if (line(from) != fence) return 0;
  for (std::size_t at = line_end(from); at < page.size(); at = line_end(at))
    if (line(at) == fence || (fence == "---" && line(at) == "...")) return line_end(at);
  // An unclosed fence is ordinary Markdown, reported as 0 like no fence.
  return 0;
}

}  // namespace parlavo::markdown
