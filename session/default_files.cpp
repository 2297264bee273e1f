#include "session/default_files.h"

#include "base/xdg_folder.h"
#include "dictionary/dictionary.h"
#include "dictionary/phrase_table.h"

namespace parlavo {
namespace {

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

}  // namespace

std::vector<std::filesystem::path> DefaultIndexCandidates(const IndexSearch& search) {
  std::vector<std::filesystem::path> candidates{Dictionary::kFileName};
  if (const std::filesystem::path data_home = XdgFolder(search.xdg_data_home, search.home, ".local/share");
      !data_home.empty())
    candidates.push_back(data_home / "parlavo" / Dictionary::kFileName);
  if (!search.installed_default.empty()) candidates.push_back(search.installed_default);
  return candidates;
}

std::filesystem::path ChooseDefaultIndex(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& candidate : candidates)
    if (Exists(candidate)) return candidate;
  return candidates.empty() ? std::filesystem::path(Dictionary::kFileName) : candidates.front();
}

PhraseChoice PhraseChoice::Named(std::filesystem::path file) {
  PhraseChoice choice;
  choice.named_ = std::move(file);
  return choice;
}

PhraseChoice PhraseChoice::FirstIn(std::vector<std::filesystem::path> folders) {
  PhraseChoice choice;
  choice.folders_ = std::move(folders);
  return choice;
}

PhraseChoice PhraseChoice::BesideFirstOf(const std::vector<std::filesystem::path>& indexes) {
  std::vector<std::filesystem::path> folders;
  for (const auto& index : indexes) folders.push_back(index.parent_path());
  return FirstIn(std::move(folders));
}

std::optional<std::filesystem::path> PhraseChoice::File() const {
  if (named_) return named_;
  return Beside(PhraseTable::kFileName);
}

std::optional<std::filesystem::path> PhraseChoice::Beside(std::string_view name) const {
  if (named_) {
    const std::filesystem::path beside = named_->parent_path() / name;
    return Exists(beside) ? std::optional(beside) : std::nullopt;
  }
  for (const auto& folder : folders_)
    if (const std::filesystem::path file = folder / name; Exists(file)) return file;
  return std::nullopt;
}

}  // namespace parlavo
