/*
 * Loads a dictionary with its companion files, and loads them again once they change on disk. Open
 * reads both sides at the same time, while LoadDictionary and LoadPhrases do one each. Either way
 * the companions pass through ReadPhrases, which touches no session, and then Take, which stores
 * the result with the choices that led to it. ReloadChanged later compares the stored paths and
 * stamps with the disk.
 */
#include "session/session.h"

#include <future>

#include "cache/file_contents.h"
#include "text/utf8.h"

namespace parlavo {

Status Session::Open(const Files& files) {
  // The phrases and word classes are read while the dictionary loads: a
  // short call then waits for the longer of the two only. Where no thread
  // can be started, they are read after it.
  std::future<std::pair<Status, Phrases>> phrases =
      std::async(std::launch::async | std::launch::deferred, ReadPhrases, files.phrases, files.classes, files.forms,
                 files.tagger, files.senses);
  // ReadPhrases is static and std::async copies its arguments, so its thread uses none of the
  // members written here. An early return still waits for a started thread, because the future's
  // destructor blocks until it ends; a deferred read is then not run at all.
  if (Status load = LoadDictionary(files); !load.ok())
    return Status::Error("Cannot load the dictionary: " + load.message());
  // A text file or a device given as the dictionary, most likely.
  if (dictionary_.PairCount() == 0)
    return Status::Error("Cannot use the dictionary \"" + files.index.string() + "\": no word pairs found.");
  return Take(files.phrases, files.classes, files.forms, files.tagger, files.senses, phrases.get());
}

Status Session::LoadDictionary(const Files& files) {
  files_ = files;
  cache_ = DictionaryCache(files.cache_folder);
  // Taken before the load: a file rewritten while it is being read then no longer matches its
  // stamp, and IndexChanged reports it. A stamp taken afterwards would hide that change.
  index_stamp_ = FileStamp::Of(files.index);
  return cache_.Load(dictionary_, files.index, files.index_options);
}

Status Session::LoadPhrases(const FileChoice& phrases, const FileChoice& classes, const FileChoice& forms,
                            const FileChoice& tagger, const FileChoice& senses) {
  return Take(phrases, classes, forms, tagger, senses, ReadPhrases(phrases, classes, forms, tagger, senses));
}

// A file that cannot be loaded keeps its path and stamp here beside a null table. PhrasesChanged
// therefore stays false until the file itself or the choice's answer changes, and a broken file is
// not read again at each check.
std::pair<Status, Session::Phrases> Session::ReadPhrases(const FileChoice& phrases, const FileChoice& classes,
                                                         const FileChoice& forms, const FileChoice& tagger,
                                                         const FileChoice& senses) {
  Phrases read;
  read.file = phrases.File(PhraseTable::kFileName);
  read.stamp = read.file ? FileStamp::Of(*read.file) : std::nullopt;
  read.classes_file = classes.File(WordClasses::kFileName);
  read.classes_stamp = read.classes_file ? FileStamp::Of(*read.classes_file) : std::nullopt;
  read.forms_file = forms.File(WordForms::kFileName);
  read.forms_stamp = read.forms_file ? FileStamp::Of(*read.forms_file) : std::nullopt;
  read.tagger_file = tagger.File(WordTagger::kFileName);
  read.tagger_stamp = read.tagger_file ? FileStamp::Of(*read.tagger_file) : std::nullopt;
  read.senses_file = senses.File(WordSenses::kFileName);
  read.senses_stamp = read.senses_file ? FileStamp::Of(*read.senses_file) : std::nullopt;
  // The files fail alike: named, with the reason; the phrases are told first.
  Status status = Status::Ok();
  std::string bytes;
  if (read.file) {
    if (Status phrases = ReadRegularFile(*read.file, bytes, PhraseTable::kFileSizeLimit); phrases.ok())
      read.table = std::make_shared<const PhraseTable>(PhraseTable::FromBytes(bytes));
    else
      status = Status::Error("Cannot load the phrases: " + phrases.message());
  }
  if (read.classes_file) {
    Status classes = ReadRegularFile(*read.classes_file, bytes, WordClasses::kFileSizeLimit);
    // WordClasses::FromBytes returns a table and no Status, so the encoding has to be checked
    // before the call.
    if (classes.ok() && !utf8::IsValid(bytes))
      classes = Status::Error("\"" + read.classes_file->string() + "\" is not UTF-8 text.");
    if (classes.ok())
      read.classes = std::make_shared<const WordClasses>(WordClasses::FromBytes(bytes));
    else if (status.ok())
      status = Status::Error("Cannot load the word classes: " + classes.message());
  }
  if (read.forms_file) {
    Status forms_read = ReadRegularFile(*read.forms_file, bytes, WordForms::kFileSizeLimit);
    // Filled while still mutable, then moved into a pointer to const. When FromBytes fails, the
    // table is dropped with whatever it holds and `forms` stays null; the tagger and the senses
    // are handled the same way.
    auto table = std::make_shared<WordForms>();
    if (forms_read.ok() && !(forms_read = WordForms::FromBytes(bytes, *table)).ok())
      forms_read = Status::Error("\"" + read.forms_file->string() + "\" cannot be used: " + forms_read.message() + ".");
    // If the classes and the forms both fail, the message returned is the classes'; the forms'
    // failure shows only as a null table.
    if (forms_read.ok())
      read.forms = std::move(table);
    else if (status.ok())
      status = Status::Error("Cannot load the word forms: " + forms_read.message());
  }
  if (read.tagger_file) {
    Status tagger_read = ReadRegularFile(*read.tagger_file, bytes, WordTagger::kFileSizeLimit);
    auto table = std::make_shared<WordTagger>();
    if (tagger_read.ok() && !(tagger_read = WordTagger::FromBytes(bytes, *table)).ok())
      tagger_read =
          Status::Error("\"" + read.tagger_file->string() + "\" cannot be used: " + tagger_read.message() + ".");
    if (tagger_read.ok())
      read.tagger = std::move(table);
    else if (status.ok())
      status = Status::Error("Cannot load the word tagger: " + tagger_read.message());
  }
  if (read.senses_file) {
    Status senses_read = ReadRegularFile(*read.senses_file, bytes, WordSenses::kFileSizeLimit);
    auto table = std::make_shared<WordSenses>();
    if (senses_read.ok() && !(senses_read = WordSenses::FromBytes(bytes, *table)).ok())
      senses_read =
          Status::Error("\"" + read.senses_file->string() + "\" cannot be used: " + senses_read.message() + ".");
    if (senses_read.ok())
      read.senses = std::move(table);
    else if (status.ok())
      status = Status::Error("Cannot load the word senses: " + senses_read.message());
  }
  return {status, std::move(read)};
}

Status Session::Take(const FileChoice& phrases, const FileChoice& classes, const FileChoice& forms,
                     const FileChoice& tagger, const FileChoice& senses, std::pair<Status, Phrases> read) {
  // Stored even when a read failed, so that a later ReloadChanged asks the same choices again.
  files_.phrases = phrases;
  files_.classes = classes;
  files_.forms = forms;
  files_.tagger = tagger;
  files_.senses = senses;
  phrases_ = std::move(read.second);
  return read.first;
}

Status Session::ReloadChanged(bool& changed) {
  changed = false;
  // The companions go first because the copy made below must carry the new ones; copied earlier,
  // the old ones would come back with the final assignment. The Status is dropped, and `changed`
  // is true even when a file has become unreadable, since its table is then gone.
  if (PhrasesChanged()) {
    LoadPhrases(files_.phrases, files_.classes, files_.forms, files_.tagger,
                files_.senses);  // none of what cannot be read
    changed = true;
  }
  if (!IndexChanged()) return Status::Ok();
  // Loading into a copy leaves this dictionary and its old stamp in place on failure, so
  // IndexChanged stays true and the next call tries again. An error can be returned with `changed`
  // already true for the companions.
  Session reloaded = *this;
  Files files = files_;
  // LoadDictionary stores the files it is given, so after a successful reload the session's own
  // cache_folder is empty too.
  files.cache_folder.clear();
  if (Status load = reloaded.LoadDictionary(files); !load.ok()) return load;
  *this = std::move(reloaded);
  changed = true;
  return Status::Ok();
}

// The path is compared as well as the stamp: if the phrases came from the second folder and a file
// then appears in the first, the path differs although the loaded file is untouched. For a named
// file the path stays the same, so only the stamp can tell.
bool Session::PhrasesChanged() const {
  const std::optional<std::filesystem::path> now = files_.phrases.File(PhraseTable::kFileName);
  const std::optional<std::filesystem::path> classes = files_.classes.File(WordClasses::kFileName);
  const std::optional<std::filesystem::path> forms = files_.forms.File(WordForms::kFileName);
  const std::optional<std::filesystem::path> tagger = files_.tagger.File(WordTagger::kFileName);
  const std::optional<std::filesystem::path> senses = files_.senses.File(WordSenses::kFileName);
  return now != phrases_.file || (now && FileStamp::Of(*now) != phrases_.stamp) || classes != phrases_.classes_file ||
         (classes && FileStamp::Of(*classes) != phrases_.classes_stamp) || forms != phrases_.forms_file ||
         (forms && FileStamp::Of(*forms) != phrases_.forms_stamp) || tagger != phrases_.tagger_file ||
         (tagger && FileStamp::Of(*tagger) != phrases_.tagger_stamp) || senses != phrases_.senses_file ||
         (senses && FileStamp::Of(*senses) != phrases_.senses_stamp);
}

// The verb and the noun follow the count: 1 gives "1 line of the dictionary ... holds", 3 gives "3
// lines of the dictionary ... hold".
std::string LostLettersNote(const std::string& index, const LostLetters& lost) {
  const bool one = lost.lines == 1;
  return std::to_string(lost.lines) + (one ? " line" : " lines") + " of the dictionary \"" + index +
         (one ? "\" holds" : "\" hold") +
         " characters beyond Windows-1252, which it keeps as \"?\": their words are not found as written (the "
         "first is line " +
         std::to_string(lost.first_line) + ")";
}

}  // namespace parlavo
