#include "ui/platform/index_file_update.h"

#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>

#include "base/file_bytes.h"
#include "dictionary/dictionary.h"
#include "dictionary/index_file.h"
#include "dictionary/index_update.h"
#include "text/cp1252.h"
#include "text/utf8.h"
#include "ui/platform/save_file.h"

namespace parlavo {
namespace {

// A lock left by a Parlavo that stopped is taken over once this old (or at
// once, when its process is known to be gone); the wait lasts a little longer.
constexpr int kStaleLockMilliseconds = 30000;
constexpr int kLockWaitMilliseconds = 35000;
// An editor that keeps saving meanwhile gets this many merges.
constexpr int kMergeTries = 4;

// What tells that the file is no longer the one read: another file renamed
// over it, or bytes written into it (which change its status time).
struct FileVersion {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};

  static FileVersion Of(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {};
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
  }
  bool operator==(const FileVersion& other) const {
    const auto same = [](const timespec& a, const timespec& b) {
      return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return device == other.device && inode == other.inode && size == other.size && same(modified, other.modified) &&
           same(changed, other.changed);
  }
};

Status TakeLock(QLockFile& lock, const QString& lock_path, const LockWait& wait) {
  lock.setStaleLockTime(kStaleLockMilliseconds);
  const QDeadlineTimer deadline(kLockWaitMilliseconds);
  bool said = false;
  while (!lock.tryLock(100)) {
    if (lock.error() == QLockFile::PermissionError)
      return Status::Error(
          ("the folder \"" + QFileInfo(lock_path).absolutePath() + "\" is not writable").toStdString());
    if (!said && wait.waiting) wait.waiting();
    said = true;
    if (wait.cancelled && wait.cancelled())
      return Status::Error("the wait for the lock file \"" + lock_path.toStdString() + "\" was cancelled");
    if (deadline.hasExpired())
      return Status::Error("the lock file \"" + lock_path.toStdString() +
                           "\" stayed taken: another program is updating the dictionary, or the lock was left "
                           "by one that stopped (remove it if no Parlavo is running)");
  }
  return Status::Ok();
}

}  // namespace

IndexRewrite AddingPairs(const std::u32string& pending_block) {
  return [pending_block](std::string_view current) -> IndexUpdate {
    if (DetectIndexEncoding(current) == IndexEncoding::Utf8)
      return BuildIndexUpdate(current, utf8::Encode(pending_block));
    const auto pending = cp1252::Encode(pending_block);
    if (pending.unrepresentable) return {Status::Error("a new pair holds a character the file cannot store"), {}};
    return BuildIndexUpdate(current, pending.bytes);
  };
}

Status RewriteIndexFile(const QString& path, const IndexRewrite& rewrite, std::string& written, const LockWait& wait,
                        FileSeams* seams) {
  // Two links to one file take one lock, and the links stay links.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  const QString file = canonical.isEmpty() ? path : canonical;
  const QString lock_path = file + QStringLiteral(".lock");
  QLockFile lock(lock_path);
  if (Status locked = TakeLock(lock, lock_path, wait); !locked.ok()) return locked;

  for (int attempt = 0; attempt < kMergeTries; ++attempt) {
    const FileVersion read_version = FileVersion::Of(file);
    std::string current;
    if (Status read = ReadFileBytes(file.toStdString(), current, Dictionary::kFileSizeLimit); !read.ok()) return read;
    IndexUpdate update = rewrite(current);
    if (!update.status.ok()) return update.status;
    // Editors take no lock: one that saved since the read would lose its
    // lines to the replacement, so the file is read and merged again.
    const auto unchanged = [&] {
      if (seams && seams->before_replace) std::exchange(seams->before_replace, {})();
      return FileVersion::Of(file) == read_version;
    };
    bool superseded = false;
    if (Status saved =
            WriteFileAtomically(file, QByteArray::fromStdString(update.content), unchanged, &superseded, seams);
        !saved.ok())
      return saved;
    if (!superseded) {
      written = std::move(update.content);
      return Status::Ok();
    }
  }
  return Status::Error("\"" + file.toStdString() +
                       "\" kept changing while it was updated (another program is writing it); try again once it "
                       "is done");
}

}  // namespace parlavo
