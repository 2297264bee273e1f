/*
 * Takes the accent off a letter by folding its case first, so that one label serves both Á and á.
 */
#include "text/accent_fold.h"

#include "text/letter_case.h"

namespace parlavo {

char32_t FoldAccent(char32_t c) {
  // Plain capitals leave here with their case kept: 'A' stays 'A', while 'Á' gives 'a'.
  if (c < 0xC0) return c;
  switch (FoldCase(c)) {
    case U'á':
    case U'à':
    case U'ã':
      return U'a';
    case U'é':
      return U'e';
    case U'í':
      return U'i';
    case U'ó':
    case U'õ':
      return U'o';
    case U'ñ':
      return U'n';
    case U'ú':
      return U'u';
    case U'ý':
      return U'y';
    default:
      // Gives back `c`, not its fold, so a capital outside the table keeps its case.
      return c;
  }
}

}  // namespace parlavo
