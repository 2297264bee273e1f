#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlavo {

// Where a front end looks for a dictionary when none is named: `index` in
// the working directory, then the user's own copy (which the desktop
// launcher keeps in $XDG_DATA_HOME/parlavo), then the installed default.
struct IndexSearch {
  std::optional<std::string> xdg_data_home;  // unset, empty or relative: $HOME/.local/share
  std::optional<std::string> home;
  std::filesystem::path installed_default;  // empty when not installed
};

std::vector<std::filesystem::path> DefaultIndexCandidates(const IndexSearch& search);

// The first candidate that exists, or the first one (whose load then says
// why it cannot be read).
std::filesystem::path ChooseDefaultIndex(const std::vector<std::filesystem::path>& candidates);

// Which file of a kind a session takes (the phrase table, the word
// classes, the word forms, the tagger): none, a file named, or by default the file of the kind's name in
// the first of some folders that holds one. Asked again, it tells whether
// such a file appeared or went since.
class FileChoice {
 public:
  static FileChoice None() { return FileChoice(); }
  static FileChoice Named(std::filesystem::path file);
  static FileChoice FirstIn(std::vector<std::filesystem::path> folders);
  // The folders of these dictionaries, in order.
  static FileChoice BesideFirstOf(const std::vector<std::filesystem::path>& indexes);

  // The file named, else the file called `name` in the first of the folders
  // that holds one.
  std::optional<std::filesystem::path> File(std::string_view name) const;

 private:
  std::optional<std::filesystem::path> named_;
  std::vector<std::filesystem::path> folders_;
};

// The folders of these files, in order.
std::vector<std::filesystem::path> FoldersOf(const std::vector<std::filesystem::path>& files);

// What a front end's user asked of the files that go with the dictionary.
struct DataAsked {
  std::optional<std::filesystem::path> phrases = std::nullopt;
  bool no_phrases = false;
  std::optional<std::filesystem::path> classes = std::nullopt;
  bool no_classes = false;
  std::optional<std::filesystem::path> forms = std::nullopt;
  bool no_forms = false;
  std::optional<std::filesystem::path> tagger = std::nullopt;
  bool no_tagger = false;
  std::optional<std::filesystem::path> senses = std::nullopt;
  bool no_senses = false;
};

struct DataChoices {
  FileChoice phrases, classes, forms, tagger, senses;
};

// The phrase table, the word classes and the word forms every front end
// takes: none where turned off, else the file named, else the one in the
// first of `folders` that holds one. Word classes and word forms not named
// lie beside phrases named, which come with their own.
DataChoices ChooseData(const DataAsked& asked, const std::vector<std::filesystem::path>& folders);

// Left beside a user's `index` by parlavo-launcher when a newer default
// dictionary was not copied over the user's own changes; the batch command
// and the About box each say it once, then remove it.
constexpr const char* kLauncherNoteFileName = ".index-kept";

}  // namespace parlavo
