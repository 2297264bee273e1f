#include "engine/clean_text.h"

#include <algorithm>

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
}

}  // namespace parlavo
