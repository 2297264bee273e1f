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

// Which phrase table a session takes: none, a file named, or by default the
// `phrases` file of the first of some folders that holds one. Asked again,
// it tells whether a phrase file appeared or went since.
class PhraseChoice {
 public:
  static PhraseChoice None() { return PhraseChoice(); }
  static PhraseChoice Named(std::filesystem::path file);
  static PhraseChoice FirstIn(std::vector<std::filesystem::path> folders);
  // The folders of these dictionaries, in order.
  static PhraseChoice BesideFirstOf(const std::vector<std::filesystem::path>& indexes);

  std::optional<std::filesystem::path> File() const;
  // A file of another name that goes with the phrases: beside the named
  // file, else in the first of the folders that holds one.
  std::optional<std::filesystem::path> Beside(std::string_view name) const;

 private:
  std::optional<std::filesystem::path> named_;
  std::vector<std::filesystem::path> folders_;
};

// Left beside a user's `index` by parlavo-launcher when a newer default
// dictionary was not copied over the user's own changes; the batch command
// and the About box each say it once, then remove it.
constexpr const char* kLauncherNoteFileName = ".index-kept";

}  // namespace parlavo
