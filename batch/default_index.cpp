/*
 * Lists the places a dictionary may be in and picks the first that exists. The list's order is the
 * precedence, as both choosers walk it from the front. Nothing is opened here, so a chosen file
 * may still fail to load.
 */
#include "batch/default_index.h"

#include "base/xdg_folder.h"
#include "dictionary/dictionary.h"
#include "dictionary/phrase_table.h"

namespace parlavo {

std::vector<std::filesystem::path> DefaultIndexCandidates(const IndexSearch& search) {
  std::vector<std::filesystem::path> candidates{Dictionary::kFileName};
  if (const std::filesystem::path data_home = XdgFolder(search.xdg_data_home, search.home, ".local/share");
      !data_home.empty())
    candidates.push_back(data_home / "parlavo" / Dictionary::kFileName);
  if (!search.installed_default.empty()) candidates.push_back(search.installed_default);
  return candidates;
}

std::filesystem::path ChooseDefaultIndex(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& candidate : candidates) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present: it is chosen,
    // and no later candidate silently takes its place.
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) return candidate;
  }
  return candidates.empty() ? std::filesystem::path(Dictionary::kFileName) : candidates.front();
}

std::optional<std::filesystem::path> ChooseDefaultPhrases(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& candidate : candidates) {
    // A bare file name has an empty parent, which gives the phrase file in the working directory.
    const std::filesystem::path phrases = candidate.parent_path() / PhraseTable::kFileName;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(phrases, error))) return phrases;
  }
  return std::nullopt;
}

}  // namespace parlavo
