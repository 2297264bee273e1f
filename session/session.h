#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "base/file_stamp.h"
#include "base/status.h"
#include "cache/dictionary_cache.h"
#include "dictionary/dictionary.h"
#include "dictionary/phrase_table.h"
#include "dictionary/word_classes.h"
#include "dictionary/word_forms.h"
#include "dictionary/word_senses.h"
#include "session/default_files.h"
#include "tagging/word_tagger.h"

namespace parlavo {

// A dictionary and its phrase table as every front end uses them: loaded
// once (the dictionary through the cache of images), asked whether their
// files changed on disk since, and handed to translations (translation.h).
// A copy shares what was loaded; nothing changes a loaded store.
class Session {
 public:
  struct Files {
    std::filesystem::path index = Dictionary::kFileName;
    FileChoice phrases = FileChoice::None();
    FileChoice classes = FileChoice::None();
    FileChoice forms = FileChoice::None();
    FileChoice tagger = FileChoice::None();
    FileChoice senses = FileChoice::None();
    std::filesystem::path cache_folder;  // empty: no image
    IndexOptions index_options;
  };

  // The dictionary, the phrase table, the word classes and the word forms,
  // each failure worded for the user: a dictionary that cannot be read or
  // holds no pair, then phrases, word classes, word forms that cannot be read.
  Status Open(const Files& files);
  // The steps of Open, for a window that goes on without what it could not
  // read: the dictionary's reason alone, the phrases' and word classes' as
  // Open words them (what cannot be read is none, the rest is taken).
  Status LoadDictionary(const Files& files);
  Status LoadPhrases(const FileChoice& phrases, const FileChoice& classes, const FileChoice& forms = FileChoice::None(),
                     const FileChoice& tagger = FileChoice::None(), const FileChoice& senses = FileChoice::None());

  // Whether the dictionary's file (as named) or the phrase table, the word
  // classes or the word forms the choices take now are no longer what was loaded.
  bool IndexChanged() const { return FileStamp::Of(files_.index) != index_stamp_; }
  bool PhrasesChanged() const;

  // Whether the dictionary was read from its file where an image would
  // serve the next start, and writing it; a failure only costs that speed.
  // Loads again what changed on disk since: the phrase table, and the
  // dictionary (from its file: an image would not be for it yet). A
  // dictionary that cannot be read again stays as it was, and the reason is
  // returned. `changed` tells whether anything was loaded.
  Status ReloadChanged(bool& changed);

  // The dictionary as this program just wrote it to its file.
  void TakeWritten(Dictionary dictionary) {
    dictionary_ = std::move(dictionary);
    index_stamp_ = FileStamp::Of(files_.index);
  }

  bool ImageWanted() const { return cache_.ImageWanted(); }
  void SaveImage() { cache_.SaveImage(dictionary_); }

  // Why the cache of images was not used where one was asked for.
  const std::string& cache_note() const { return cache_.note(); }

  const Dictionary& dictionary() const { return dictionary_; }
  const std::shared_ptr<const PhraseTable>& phrases() const { return phrases_.table; }
  // The word classes, for the rules of word order, agreement and tense;
  // none (the rules off) where there is no such file or it cannot be read.
  const std::shared_ptr<const WordClasses>& classes() const { return phrases_.classes; }
  // The word forms, for the rules that read a word's features and make its
  // forms; none where there is no such file or it cannot be read.
  const std::shared_ptr<const WordForms>& forms() const { return phrases_.forms; }
  // The tagger's table, for each word's class in context; none where there
  // is no such file or it cannot be read.
  const std::shared_ptr<const WordTagger>& tagger() const { return phrases_.tagger; }
  // The word senses, for the sense the sentence needs; none where there is
  // no such file or it cannot be read.
  const std::shared_ptr<const WordSenses>& senses() const { return phrases_.senses; }
  const Files& files() const { return files_; }
  // The phrase file and the word classes' file taken; none where there is
  // none or it was turned off.
  const std::optional<std::filesystem::path>& phrases_file() const { return phrases_.file; }
  const std::optional<std::filesystem::path>& classes_file() const { return phrases_.classes_file; }
  const std::optional<std::filesystem::path>& forms_file() const { return phrases_.forms_file; }
  const std::optional<std::filesystem::path>& tagger_file() const { return phrases_.tagger_file; }
  const std::optional<std::filesystem::path>& senses_file() const { return phrases_.senses_file; }

 private:
  Files files_;
  Dictionary dictionary_;
  DictionaryCache cache_{{}};
  std::optional<FileStamp> index_stamp_;  // of the file as it was before it was read
  // The phrase table, the word classes and the word forms, read together, with
  // the files and their stamps as they were before they were read.
  struct Phrases {
    std::shared_ptr<const PhraseTable> table;
    std::optional<std::filesystem::path> file;
    std::optional<FileStamp> stamp;
    std::shared_ptr<const WordClasses> classes;
    std::optional<std::filesystem::path> classes_file;
    std::optional<FileStamp> classes_stamp;
    std::shared_ptr<const WordForms> forms;
    std::optional<std::filesystem::path> forms_file;
    std::optional<FileStamp> forms_stamp;
    std::shared_ptr<const WordTagger> tagger;
    std::optional<std::filesystem::path> tagger_file;
    std::optional<FileStamp> tagger_stamp;
    std::shared_ptr<const WordSenses> senses;
    std::optional<std::filesystem::path> senses_file;
    std::optional<FileStamp> senses_stamp;
  };
  // Each is none where it cannot be read, and the first failure is
  // returned; the word classes are UTF-8 text.
  static std::pair<Status, Phrases> ReadPhrases(const FileChoice& phrases, const FileChoice& classes,
                                                const FileChoice& forms, const FileChoice& tagger,
                                                const FileChoice& senses);
  Status Take(const FileChoice& phrases, const FileChoice& classes, const FileChoice& forms, const FileChoice& tagger,
              const FileChoice& senses, std::pair<Status, Phrases> read);

  Phrases phrases_;
};

// What the command notes of a UTF-8 dictionary's lines that lost letters in
// the store (dictionary/index_file.h).
std::string LostLettersNote(const std::string& index, const LostLetters& lost);

}  // namespace parlavo
