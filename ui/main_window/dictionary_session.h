#pragma once

// The main window's dictionary and phrases, without widgets: loaded behind
// the start-up screen, loaded again on a run's thread when their files
// changed on disk, rewritten through the locked update, and written as an
// image for the next start beside the running window.
#include <QString>
#include <filesystem>
#include <optional>
#include <thread>

#include "base/file_stamp.h"
#include "base/status.h"
#include "session/session.h"

namespace parlavo {

class DictionarySession {
 public:
  // The dictionary of the working directory, through the cache of images,
  // and `phrases` of the working folder, else the installed one, with the
  // word classes beside it (none of what is not there or cannot be read,
  // and `phrases` says why); on any thread.
  struct Loaded {
    Status status = Status::Ok();
    Status phrases = Status::Ok();
    Session session;
  };
  static Loaded Load(const std::filesystem::path& cache_folder, const std::filesystem::path& installed_data);

  // The loaded session; its image, when one is wanted, is written meanwhile
  // from a copy, which shares the store: nothing changes a loaded store.
  void Take(Session session);

  const Session& session() const { return session_; }
  // Changes with every dictionary taken, so a run can tell whether the one
  // it started from is still the one in use.
  unsigned generation() const { return generation_; }

  // What a run found when it loaded the files again first: taken when the
  // window still uses the dictionary the run started from. Returns whether
  // another dictionary is in use, and in `failure` a reason to say once per
  // version of the file that could not be read.
  bool TakeReloaded(unsigned started_from, std::optional<Session> reloaded, const Status& reload,
                    std::optional<QString>& failure);
  // The dictionary as the locked update just wrote it.
  void TakeWritten(Dictionary dictionary);

 private:
  Session session_;
  unsigned generation_ = 0;
  // A changed `index` that could not be loaded is said once.
  std::optional<std::optional<FileStamp>> failure_said_for_;
  std::jthread image_writer_;  // joined when the window goes
};

}  // namespace parlavo
