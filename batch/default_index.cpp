#include "batch/default_index.h"

#include "dictionary/dictionary.h"

namespace parlavo {

std::vector<std::filesystem::path> DefaultIndexCandidates(const IndexSearch& search) {
  std::vector<std::filesystem::path> candidates{Dictionary::kFileName};
  // The XDG rule: a relative $XDG_DATA_HOME is ignored.
  if (search.xdg_data_home && std::filesystem::path(*search.xdg_data_home).is_absolute())
    candidates.push_back(std::filesystem::path(*search.xdg_data_home) / "parlavo" / Dictionary::kFileName);
  else if (search.home && !search.home->empty())
    candidates.push_back(std::filesystem::path(*search.home) / ".local/share/parlavo" / Dictionary::kFileName);
  if (!search.installed_default.empty()) candidates.push_back(search.installed_default);
  return candidates;
}

std::filesystem::path ChooseDefaultIndex(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) return candidate;
  }
  return candidates.empty() ? std::filesystem::path(Dictionary::kFileName) : candidates.front();
}

}  // namespace parlavo
