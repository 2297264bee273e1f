/*
 * Lays out a text and its translation as one document, takes such a document apart again, and
 * evens out the line ends of opened files. Reading expects just what writing produces: the same
 * headings, with four line ends between the texts. A file has to go through OpenedText first with
 * the same `line_end`, since ReadSavedDocument compares line ends literally.
 */
#include "text/document.h"

#include <span>

#include "text/decoding.h"

namespace parlavo {
namespace {

constexpr std::u32string_view kOriginalHeading[] = {U"(Original Text)", U"==============="};
constexpr std::u32string_view kTranslationHeading[] = {U"(Translation)", U"============="};

// The lines joined, each followed by `line_end`.
std::u32string Lines(std::span<const std::u32string_view> lines, std::u32string_view line_end) {
  std::u32string joined;
  for (std::u32string_view line : lines) (joined += line) += line_end;
  return joined;
}

}  // namespace

std::u32string SavedDocument(std::u32string_view original, std::u32string_view translation) {
  std::u32string document;
  // The headings and line breaks add 74 characters, so the document fits without growing again.
  document.reserve(original.size() + translation.size() + 80);
  document += Lines(kOriginalHeading, U"\r\n");
  document += original;
  document += U"\r\n\r\n\r\n\r\n";
  document += Lines(kTranslationHeading, U"\r\n");
  document += translation;
  document += U"\r\n";
  return document;
}

std::u32string OpenedText(std::string_view bytes, std::u32string_view line_end) {
  const std::u32string text = DecodeAuto(bytes).text;
  std::u32string lines;
  // The extra sixteenth is room for line ends that grow from one character to two.
  lines.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r' || c == U'\n') {
      lines += line_end;
      // Skipping the LF makes CR LF one line end; LF followed by CR counts as two.
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    } else {
      lines.push_back(c);
    }
  }
  return lines;
}

bool LooksLikeText(std::string_view bytes) { return bytes.find('\0') == std::string_view::npos; }

std::optional<SavedTexts> ReadSavedDocument(std::u32string_view opened, std::u32string_view line_end) {
  const std::u32string head = Lines(kOriginalHeading, line_end);
  std::u32string between;
  // Has to agree with the four breaks SavedDocument writes after the original.
  for (int i = 0; i < 4; ++i) between += line_end;
  between += Lines(kTranslationHeading, line_end);
  if (!opened.starts_with(head)) return std::nullopt;
  opened.remove_prefix(head.size());
  const std::size_t cut = opened.find(between);
  if (cut == std::u32string_view::npos) return std::nullopt;
  std::u32string_view translation = opened.substr(cut + between.size());
  // The line end written after the translation; a file edited since may lack it.
  if (translation.ends_with(line_end)) translation.remove_suffix(line_end.size());
  return SavedTexts{std::u32string(opened.substr(0, cut)), std::u32string(translation)};
}

}  // namespace parlavo
