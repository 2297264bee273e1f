#pragma once

namespace parlavo {

// The accent fold table, matched without regard to case: á à ã → a, é → e,
// í → i, ó õ → o, ñ → n, ú → u, ý → y. Other characters come back unchanged.
char32_t FoldAccent(char32_t c);

}  // namespace parlavo
