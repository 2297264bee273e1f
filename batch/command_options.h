/*
 * Holds the command-line options as a single table read in two places. The parser turns its rows
 * into getopt_long's long options and short letters, then maps each value returned back to an
 * OptionId and switches on it, while OptionsHelp lists the same rows for --help. A new option
 * therefore needs an enumerator, a row here and a case in the parser's switch.
 */
#pragma once

#include <string>

namespace parlavo {

// The options of parlavo-translate, written once: the parser and --help are
// made from this table, and a test holds the manual page to it.
enum class OptionId {
  Index,
  Direction,
  KeepPunctuation,
  Phrases,
  // Kept as a flag apart from the path --phrases gives: neither option clears the other when both
  // are given.
  NoPhrases,
  WordClasses,
  NoWordClasses,
  WordForms,
  NoWordForms,
  WordSenses,
  NoWordSenses,
  WordByWord,
  Jobs,
  Format,
  Output,
  Stats,
  // Acted on only after the whole command line has parsed, so a wrong option beside it still ends
  // with status 2.
  Help,
  Version,
  // Listed for --help alone: the parser skips its empty name, since getopt_long handles "--"
  // itself.
  EndOfOptions,
};

struct CommandOption {
  OptionId id;
  const char* name;      // without its dashes; empty for "--" itself
  // Without a letter, the parser identifies the row by 1000 plus its index, beyond any char:
  // keep-punctuation, at index 2, is 1002. Letters must differ, as the first row that matches is
  // taken.
  char letter;           // the short option; 0 for none
  // Where set, getopt_long demands a value; a letter then gets a colon, as in "i:".
  const char* argument;  // the name of its value; nullptr where it takes none
  // No line break at the end: OptionsHelp adds it, and one here would print a line of spaces.
  const char* help;      // its lines in --help, without their indent
};

// Rows appear in --help in this order. Loops over the table take each row by reference, because
// the parser finds a row's index by subtracting the array's address from the row's, which a copy
// would break.
inline constexpr CommandOption kCommandOptions[] = {
    {OptionId::Index, "index", 'i', "FILE",
     "the dictionary: one english:spanish pair a line\n"
     "(default: index in the working directory, else\n"
     "$XDG_DATA_HOME/parlavo/index, else the installed one)"},
    {OptionId::Direction, "direction", 'd', "DIR", "es-en, Spanish to English (the default), or en-es"},
    {OptionId::KeepPunctuation, "keep-punctuation", 0, nullptr,
     "keep \" ? ! . , and the Spanish marks at the words'\n"
     "edges in the translation (brackets, quotes, colons\n"
     "and semicolons are always kept)"},
    {OptionId::Phrases, "phrases", 0, "FILE",
     "the phrase table: phrases of two to four words, one\n"
     "english:spanish pair a line, each taken whole before\n"
     "its words are looked up (default: phrases beside the\n"
     "dictionary's candidates, if any)"},
    {OptionId::NoPhrases, "no-phrases", 0, nullptr, "no phrase table; the word classes stay"},
    {OptionId::WordClasses, "word-classes", 0, "FILE",
     "the word classes, by which a noun and its adjective\n"
     "change places and articles agree (default:\n"
     "word-classes beside the phrase table named, else\n"
     "beside the dictionary's candidates, if any)"},
    {OptionId::NoWordClasses, "no-word-classes", 0, nullptr,
     "no word classes: each word in its place, and no\n"
     "word-classes file is read; the phrases stay"},
    {OptionId::WordForms, "word-forms", 0, "FILE",
     "the word forms, by which a verb takes its subject's\n"
     "person and tense (default: word-forms beside the\n"
     "word classes' candidates, if any)"},
    {OptionId::NoWordForms, "no-word-forms", 0, nullptr,
     "no word forms: each verb as the dictionary gives it,\n"
     "and no word-forms file is read (a quicker start)"},
    {OptionId::WordSenses, "word-senses", 0, "FILE",
     "the word senses, by which the sentence's other words\n"
     "choose an ambiguous word's sense (default:\n"
     "word-senses beside the word classes' candidates, if\n"
     "any)"},
    {OptionId::NoWordSenses, "no-word-senses", 0, nullptr,
     "no word senses: each word takes the dictionary's\n"
     "first line, and no word-senses file is read"},
    {OptionId::WordByWord, "word-by-word", 0, nullptr,
     "each word in its place: the word classes change\n"
     "nothing; with --no-phrases, the plain word-by-word\n"
     "translation"},
    {OptionId::Jobs, "jobs", 'j', "N",
     "translate on N threads at once (default: the cores\n"
     "this process may use); the translation is the same\n"
     "whatever N"},
    {OptionId::Format, "format", 0, "FORMAT",
     "what FILE holds: text, srt (SubRip subtitles),\n"
     "html (a web page, HTML or XHTML), markdown\n"
     "(CommonMark), odt (OpenDocument text) or docx\n"
     "(Office Open XML): of a document, only the text is\n"
     "translated, the rest stays byte for byte; auto, the\n"
     "default, chooses by the name (.srt; .html, .htm,\n"
     ".xhtml, .xht; .md, .markdown; .odt; .docx; else\n"
     "text)"},
    {OptionId::Output, "output", 'o', "FILE",
     "write the translation to FILE (- for standard\n"
     "output, the default): through a new file beside it\n"
     "that takes its name once all of it is written, so a\n"
     "run that fails leaves FILE as it was"},
    {OptionId::Stats, "stats", 's', nullptr,
     "write the dictionary used, the word count, the share\n"
     "of words found, the unknown words and the time to\n"
     "standard error"},
    {OptionId::Help, "help", 'h', nullptr, "show this text and exit"},
    {OptionId::Version, "version", 'V', nullptr, "show the version and exit"},
    {OptionId::EndOfOptions, "", 0, nullptr, "end of options: the next argument is the FILE"},
};

// The table as --help lists it: one option or more lines each, the help
// beside the names.
std::string OptionsHelp();

}  // namespace parlavo
