#include "session/session.h"

#include <future>

namespace parlavo {

Status Session::Open(const Files& files) {
  // The phrases and word classes are read while the dictionary loads: a
  // short call then waits for the longer of the two only. Where no thread
  // can be started, they are read after it.
  std::future<std::pair<Status, Phrases>> phrases =
      std::async(std::launch::async | std::launch::deferred, ReadPhrases, files.phrases);
  if (Status load = LoadDictionary(files); !load.ok())
    return Status::Error("Cannot load the dictionary: " + load.message());
  // A text file or a device given as the dictionary, most likely.
  if (dictionary_.PairCount() == 0)
    return Status::Error("Cannot use the dictionary \"" + files.index.string() + "\": no word pairs found.");
  if (Status read = Take(files.phrases, phrases.get()); !read.ok())
    return Status::Error("Cannot load the phrases: " + read.message());
  return Status::Ok();
}

Status Session::LoadDictionary(const Files& files) {
  files_ = files;
  cache_ = DictionaryCache(files.cache_folder);
  index_stamp_ = FileStamp::Of(files.index);
  return cache_.Load(dictionary_, files.index, files.index_options);
}

Status Session::LoadPhrases(const PhraseChoice& choice) { return Take(choice, ReadPhrases(choice)); }

std::pair<Status, Session::Phrases> Session::ReadPhrases(const PhraseChoice& choice) {
  Phrases read;
  read.file = choice.File();
  read.stamp = read.file ? FileStamp::Of(*read.file) : std::nullopt;
  read.classes_file = choice.Beside(WordClasses::kFileName);
  read.classes_stamp = read.classes_file ? FileStamp::Of(*read.classes_file) : std::nullopt;
  if (read.classes_file && !WordClasses::ReadFile(*read.classes_file, read.classes).ok()) read.classes.reset();
  Status status = Status::Ok();
  if (read.file && !(status = PhraseTable::ReadFile(*read.file, read.table)).ok()) read.table.reset();
  return {status, std::move(read)};
}

Status Session::Take(const PhraseChoice& choice, std::pair<Status, Phrases> read) {
  files_.phrases = choice;
  phrases_ = std::move(read.second);
  return read.first;
}

Status Session::ReloadChanged(bool& changed) {
  changed = false;
  if (PhrasesChanged()) {
    LoadPhrases(files_.phrases);  // none when it cannot be read
    changed = true;
  }
  if (!IndexChanged()) return Status::Ok();
  Session reloaded = *this;
  Files files = files_;
  files.cache_folder.clear();
  if (Status load = reloaded.LoadDictionary(files); !load.ok()) return load;
  *this = std::move(reloaded);
  changed = true;
  return Status::Ok();
}

bool Session::PhrasesChanged() const {
  const std::optional<std::filesystem::path> now = files_.phrases.File();
  const std::optional<std::filesystem::path> classes = files_.phrases.Beside(WordClasses::kFileName);
  return now != phrases_.file || (now && FileStamp::Of(*now) != phrases_.stamp) || classes != phrases_.classes_file ||
         (classes && FileStamp::Of(*classes) != phrases_.classes_stamp);
}

}  // namespace parlavo
