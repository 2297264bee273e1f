#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace parlavo {

// Where the batch command looks for a dictionary when none is named: `index`
// in the working directory, then the user's own copy (which the desktop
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

// The phrase table beside the first of the candidates' folders that holds
// one (`phrases` in the working directory, the user's, the installed one);
// none when no folder does.
std::optional<std::filesystem::path> ChooseDefaultPhrases(const std::vector<std::filesystem::path>& candidates);

}  // namespace parlavo
