#include "documents/translated_name.h"

namespace parlavo {

std::string TranslatedName(std::string_view file_name, std::string_view language) {
  // A leading dot names a hidden file, not an extension.
  const std::size_t dot = file_name.rfind('.');
  const bool extension = dot != std::string_view::npos && dot > 0;
  std::string_view stem = extension ? file_name.substr(0, dot) : file_name;
  const std::string_view ext = extension ? file_name.substr(dot) : std::string_view();
  // The other language's code goes; the target's own stays, so the name is never the document's.
  if (stem.size() > 3 && (stem.ends_with(".en") || stem.ends_with(".es")) && !stem.ends_with(language))
    stem.remove_suffix(3);
  std::string name(stem);
  name += '.';
  name += language;
  name += ext;
  return name;
}

}  // namespace parlavo
