#include "batch/command_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_command.h"

namespace parlavo {
namespace {

// One option as named: its letter ("" for none), long name and value's name.
struct Named {
  std::string letter, name, argument;
  bool operator==(const Named&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Named& o) {
  return out << "'" << o.letter << "' '" << o.name << "' '" << o.argument << "'";
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

// The line after each ".TP" of the manual page's OPTIONS section, as in
// `.BR \-i ", " \-\-index =\fIFILE\fR` or `.B \-\-stats`.
std::vector<Named> ManPageOptions(const std::string& page) {
  std::istringstream lines(page);
  std::vector<Named> options;
  bool in_options = false, item = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SH")) in_options = line == ".SH OPTIONS";
    if (!in_options) continue;
    if (line == ".TP") {
      item = true;
      continue;
    }
    if (!item) continue;
    item = false;
    line = line.substr(line.find(' ') + 1);
    Replace(line, "\\-", "-");
    for (const char* font : {"\\fI", "\\fR", "\\fB"}) Replace(line, font, "");
    Replace(line, "\", \"", " ");
    Replace(line, " =", "=");
    Named named;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (word.starts_with("--")) {
        const std::size_t equals = word.find('=');
        named.name = word.substr(2, equals == std::string::npos ? equals : equals - 2);
        if (equals != std::string::npos) named.argument = word.substr(equals + 1);
      } else if (word.size() == 2 && word[0] == '-') {
        named.letter = word.substr(1);
      } else {
        named.name = "unread: " + line;
      }
    }
    options.push_back(named);
  }
  return options;
}

std::string ReadFile(const char* file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The manual page lists the options --help lists, in the same order, with
// the same letters and values: a change to either fails here.
TEST(CommandOptions, TheManualPageListsExactlyTheOptionsOfTheTable) {
  const std::string page = ReadFile(PARLAVO_MAN_PAGE);
  ASSERT_NE(page.find(".SH OPTIONS"), std::string::npos) << PARLAVO_MAN_PAGE;
  std::vector<Named> table;
  for (const CommandOption& o : kCommandOptions)
    table.push_back({o.letter != 0 ? std::string(1, o.letter) : "", o.name, o.argument ? o.argument : ""});
  EXPECT_EQ(ManPageOptions(page), table);
}

// What the manual page's entries are read as, so that the test above can
// tell them apart.
TEST(CommandOptions, ManualPageEntriesAreReadAsWritten) {
  const std::string page =
      ".SH OPTIONS\n.TP\n.BR \\-i \", \" \\-\\-index =\\fIFILE\\fR\nThe dictionary.\n.TP\n"
      ".B \\-\\-no\\-phrases\nNone.\n.TP\n.BR \\-\\-phrases =\\fIFILE\\fR\nA table.\n.TP\n.B \\-\\-\nEnd.\n"
      ".SH FILES\n.TP\n.I $XDG_CACHE_HOME/parlavo/\nImages.\n";
  const std::vector<Named> expected = {
      {"i", "index", "FILE"}, {"", "no-phrases", ""}, {"", "phrases", "FILE"}, {"", "", ""}};
  EXPECT_EQ(ManPageOptions(page), expected);
}

// Each option's help stands in its column, a name too long for it with its
// help on the next line, and no line is wider than a terminal.
TEST(CommandOptions, HelpListsEachOptionBesideItsHelp) {
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(RunBatchCommand({"--help"}, in, out, err), 0);
  const std::string help = out.str();
  for (const char* lines : {
           "  -i, --index=FILE       the dictionary: one english:spanish pair a line\n"
           "                         (default: index in the working directory, else\n",
           "      --no-phrases       no phrase table; the word classes stay\n",
           "      --word-classes=FILE\n"
           "                         the word classes, by which a noun and its adjective\n",
           "      --no-word-classes  no word classes: each word in its place, and no\n",
           "  -V, --version          show the version and exit\n"
           "  --                     end of options: the next argument is the FILE\n",
       })
    EXPECT_NE(help.find(lines), std::string::npos) << lines;
  std::istringstream each(help);
  for (std::string line; std::getline(each, line);) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace
}  // namespace parlavo
