// Any bytes as a tagger's table, and a text after the first NUL: the table
// either loads or says why, and the text is tagged alike whole and in two
// pieces cut anywhere.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tagging/text_tagger.h"
#include "text/utf8.h"

namespace {

std::vector<parlavo::TaggedWord> Tagged(const parlavo::WordTagger& tagger, const parlavo::WordClasses& classes,
                                        std::u32string_view text, std::size_t cut) {
  parlavo::TextTagger run(tagger, &classes, parlavo::Direction::EnglishToSpanish);
  std::vector<parlavo::TaggedWord> out;
  run.Feed(text.substr(0, cut), out);
  run.Feed(text.substr(cut), out);
  run.Finish(out);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = std::min(input.find('\0'), input.size());
  parlavo::WordTagger tagger;
  const parlavo::Status status = parlavo::WordTagger::FromBytes(input.substr(0, nul), tagger);
  if (!status.ok() && (status.message().empty() || !tagger.empty())) __builtin_trap();  // says why, keeps nothing
  std::string text(input.substr(std::min(nul + 1, input.size())));
  if (!parlavo::utf8::IsValid(text)) return 0;
  const std::u32string characters = parlavo::utf8::Decode(text);
  const parlavo::WordClasses classes = parlavo::WordClasses::FromBytes("en run v\nen house n\n");
  const std::vector<parlavo::TaggedWord> whole = Tagged(tagger, classes, characters, 0);
  const std::vector<parlavo::TaggedWord> cut = Tagged(tagger, classes, characters, size % (characters.size() + 1));
  if (whole.size() != cut.size()) __builtin_trap();
  for (std::size_t i = 0; i < whole.size(); ++i)
    if (whole[i].word != cut[i].word || whole[i].tag != cut[i].tag) __builtin_trap();
  return 0;
}
