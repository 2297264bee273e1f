#pragma once

#include <string>
#include <string_view>

namespace parlavo {

// The name a document's translation is offered under, in the same folder:
// the target language's code before the extension ("pelicula.srt" is
// "pelicula.en.srt"), in place of the other language's code where the name
// carries it ("notes.es.txt" is "notes.en.txt"); never the document's own.
// `language` is "en" or "es".
std::string TranslatedName(std::string_view file_name, std::string_view language);

}  // namespace parlavo
