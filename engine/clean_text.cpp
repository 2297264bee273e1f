/*
 * Drops the marks first, closing each gap without a space, so "uno,dos" becomes "unodos", and then
 * folds the accents of what is left, all in place.
 */
#include "engine/clean_text.h"

#include <algorithm>

#include "text/accent_fold.h"

namespace parlavo {
namespace {

bool IsRemoved(char32_t c) {
  switch (c) {
    case U'"':
    case U'?':
    case U'!':
    case U'.':
    case U',':
    case U'-':
    case U'¿':
    case U'¡':
      return true;
    default:
      return false;
  }
}

}  // namespace

void CleanText(std::u32string& text) {
  const auto end = std::remove_if(text.begin(), text.end(), IsRemoved);
  text.erase(end, text.end());
  for (char32_t& c : text) c = FoldAccent(c);
}

}  // namespace parlavo
