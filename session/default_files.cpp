/*
 * Works out which files a session reads: lists the places for a dictionary in order, picks one,
 * and turns what the user asked into a FileChoice for each kind of companion file. A FileChoice
 * holds a name or a list of folders and looks at the disk only when File is called, so its answer
 * can change over time.
 */
#include "session/default_files.h"

#include "base/xdg_folder.h"
#include "dictionary/dictionary.h"

namespace parlavo {
namespace {

// The link itself is looked at, not its target, so a dangling symbolic link counts as existing; a
// failed lookup counts as absent instead of throwing.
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

FileChoice FileChoice::Named(std::filesystem::path file) {
  FileChoice choice;
  choice.named_ = std::move(file);
  return choice;
}

FileChoice FileChoice::FirstIn(std::vector<std::filesystem::path> folders) {
  FileChoice choice;
  choice.folders_ = std::move(folders);
  return choice;
}

FileChoice FileChoice::BesideFirstOf(const std::vector<std::filesystem::path>& indexes) {
  return FirstIn(FoldersOf(indexes));
}

std::vector<std::filesystem::path> FoldersOf(const std::vector<std::filesystem::path>& files) {
  std::vector<std::filesystem::path> folders;
  // A bare name such as "index" has an empty parent, and an empty folder joined with a name is
  // that name alone: it is looked for in the working directory.
  for (const auto& file : files) folders.push_back(file.parent_path());
  return folders;
}

std::optional<std::filesystem::path> FileChoice::File(std::string_view name) const {
  // Returned without a look at the disk, so a missing named file fails when it is read instead of
  // being passed over in silence.
  if (named_) return named_;
  for (const auto& folder : folders_)
    if (const std::filesystem::path file = folder / name; Exists(file)) return file;
  return std::nullopt;
}

DataChoices ChooseData(const DataAsked& asked, const std::vector<std::filesystem::path>& folders) {
  DataChoices choices;
  if (!asked.no_phrases)
    choices.phrases = asked.phrases ? FileChoice::Named(*asked.phrases) : FileChoice::FirstIn(folders);
  // With phrases named as /a/p, the other kinds are looked for in /a alone, with no fallback to
  // `folders`; with no_phrases set as well, that name is ignored and `folders` are used.
  const auto beside_phrases = [&](const std::optional<std::filesystem::path>& named) {
    return named                                ? FileChoice::Named(*named)
           : asked.phrases && !asked.no_phrases ? FileChoice::FirstIn({asked.phrases->parent_path()})
                                                : FileChoice::FirstIn(folders);
  };
  if (!asked.no_classes) choices.classes = beside_phrases(asked.classes);
  if (!asked.no_forms) choices.forms = beside_phrases(asked.forms);
  if (!asked.no_senses) choices.senses = beside_phrases(asked.senses);
  // The tagger's classes are not yet a run's by default (RunChoices::tags_in_context):
  // its table is read only where it is named.
  if (!asked.no_tagger && asked.tagger) choices.tagger = FileChoice::Named(*asked.tagger);
  return choices;
}

}  // namespace parlavo
