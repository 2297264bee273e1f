#pragma once

#include <string>

namespace parlavo {

// Removes the punctuation that would keep words from being found: " ? ! . ,
// - and the Spanish ¿ ¡. Everything else stays, accents included: the lookup
// folds them where it matches, and a word copied through keeps them.
void CleanText(std::u32string& text);

}  // namespace parlavo
