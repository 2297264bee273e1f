/*
 * Replaces the session in use by a finished load, a run's reload or a written update, and raises
 * the generation each time, so a reload begun from an older dictionary is dropped.
 */
#include "ui/main_window/dictionary_session.h"

namespace parlavo {

DictionarySession::Loaded DictionarySession::Load(const std::filesystem::path& cache_folder,
                                                  const std::filesystem::path& installed_data) {
  Loaded loaded;
  Session::Files files;
  files.cache_folder = cache_folder;
  loaded.status = loaded.session.LoadDictionary(files);
  const DataChoices data = ChooseData({}, {{}, installed_data});
  loaded.phrases = loaded.session.LoadPhrases(data.phrases, data.classes, data.forms, data.tagger, data.senses);
  return loaded;
}

void DictionarySession::Take(Session session) {
  session_ = std::move(session);
  ++generation_;
  // Assigning over a writer still at work joins it first, so a second call waits here.
  if (session_.ImageWanted()) image_writer_ = std::jthread([writer = session_]() mutable { writer.SaveImage(); });
}

bool DictionarySession::TakeReloaded(unsigned started_from, std::optional<Session> reloaded, const Status& reload,
                                     std::optional<QString>& failure) {
  // Started from 3 and now at 4, the result is dropped and its failure stays unsaid.
  if (started_from != generation_) return false;  // changed here meanwhile: newer than what the run read
  if (!reload.ok()) {
    const std::optional<FileStamp> now = FileStamp::Of(session_.files().index);
    // Outer empty means nothing said yet; inner empty, no stamp, counts as a version too and is
    // said once.
    if (!failure_said_for_ || *failure_said_for_ != now) {
      failure_said_for_ = now;
      failure = QString::fromStdString(reload.message());
    }
  }
  if (!reloaded) return false;
  session_ = std::move(*reloaded);
  ++generation_;
  return true;
}

void DictionarySession::TakeWritten(Dictionary dictionary) {
  session_.TakeWritten(std::move(dictionary));
  ++generation_;
}

}  // namespace parlavo
