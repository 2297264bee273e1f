#pragma once

#include <string>

namespace parlavo {

// Folds accents and removes the punctuation that would keep words from being
// found: " ? ! . , - and the Spanish ¿ ¡. Everything else stays.
void CleanText(std::u32string& text);

}  // namespace parlavo
