#pragma once

// What the command, the library and the window read of a translation
// beyond its text, from the engine below them, which they do not include
// themselves: the figures as shown (statistics.h), the marks of its words
// (word_marks.h), where each word came from and how it was found, traced in
// a translation the user may have edited since (word_places.h, lookup.h),
// its other senses (other_senses.h), and a text box's length as a run
// counts it (run_padding.h).
#include "engine/other_senses.h"
#include "engine/run_padding.h"
#include "engine/statistics.h"
#include "engine/word_marks.h"
#include "engine/word_places.h"
#include "engine/words/lookup.h"
