/*
 * Picks which language's words are looked up and which answer.
 */
#pragma once

namespace parlavo {

enum class Direction { SpanishToEnglish, EnglishToSpanish };

}  // namespace parlavo
