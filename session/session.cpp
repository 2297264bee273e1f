#include "session/session.h"

namespace parlavo {

Status Session::Open(const Files& files) {
  if (Status load = LoadDictionary(files); !load.ok())
    return Status::Error("Cannot load the dictionary: " + load.message());
  // A text file or a device given as the dictionary, most likely.
  if (dictionary_.PairCount() == 0)
    return Status::Error("Cannot use the dictionary \"" + files.index.string() + "\": no word pairs found.");
  if (Status read = LoadPhrases(files.phrases); !read.ok())
    return Status::Error("Cannot load the phrases: " + read.message());
  return Status::Ok();
}

Status Session::LoadDictionary(const Files& files) {
  files_ = files;
  cache_ = DictionaryCache(files.cache_folder);
  index_stamp_ = FileStamp::Of(files.index);
  return cache_.Load(dictionary_, files.index, files.index_options);
}

Status Session::LoadPhrases(const PhraseChoice& choice) {
  files_.phrases = choice;
  phrases_file_ = choice.File();
  phrases_stamp_ = phrases_file_ ? FileStamp::Of(*phrases_file_) : std::nullopt;
  phrases_.reset();
  classes_file_ = choice.Beside(WordClasses::kFileName);
  classes_stamp_ = classes_file_ ? FileStamp::Of(*classes_file_) : std::nullopt;
  classes_.reset();
  if (classes_file_ && !WordClasses::ReadFile(*classes_file_, classes_).ok()) classes_.reset();
  return phrases_file_ ? PhraseTable::ReadFile(*phrases_file_, phrases_) : Status::Ok();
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
  return now != phrases_file_ || (now && FileStamp::Of(*now) != phrases_stamp_) || classes != classes_file_ ||
         (classes && FileStamp::Of(*classes) != classes_stamp_);
}

}  // namespace parlavo
