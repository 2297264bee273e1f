/*
 * Builds the --help list from the option table, padding each entry's names to a fixed column where
 * its help lines start.
 */
#include "batch/command_options.h"

#include <string_view>

namespace parlavo {

std::string OptionsHelp() {
  constexpr std::size_t kHelpColumn = 25;
  std::string text;
  for (const CommandOption& option : kCommandOptions) {
    std::string names = option.letter != 0 ? std::string("  -") + option.letter + ", " : std::string("      ");
    if (*option.name == '\0') names = "  ";
    names += std::string("--") + option.name;
    if (option.argument) names += std::string("=") + option.argument;
    // A name too long for its column has its help on the next line.
    if (names.size() >= kHelpColumn) {
      // With its indent, --word-classes=FILE is 25 characters long, so it stands alone;
      // --keep-punctuation, at 24, keeps its help beside it.
      text += names + "\n";
      names.clear();
    }
    names.resize(kHelpColumn, ' ');
    text += names;
    for (std::string_view help = option.help;;) {
      const std::size_t end = help.find('\n');
      text += help.substr(0, end);
      text += '\n';
      if (end == std::string_view::npos) break;
      help.remove_prefix(end + 1);
      // Later help lines align under the first.
      text.append(kHelpColumn, ' ');
    }
  }
  return text;
}

}  // namespace parlavo
