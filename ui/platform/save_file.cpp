#include "ui/platform/save_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace parlavo {
namespace {

constexpr qint64 kChunk = 1 << 20;

}  // namespace

Status WriteFileAtomically(const QString& path, const QByteArray& bytes, const std::function<bool()>& still_current,
                           bool* superseded, FileSeams* seams) {
  const std::optional<WriteFault> write_fault = seams ? seams->write_fault : std::nullopt;
  struct stat before {};
  const bool existed = ::stat(QFile::encodeName(path).constData(), &before) == 0;

  QSaveFile file(path);
  const auto fail = [&](const QString& reason) {
    file.cancelWriting();  // the temporary file goes; the old file was never touched
    return Status::Error(("\"" + path + "\": " + reason).toStdString());
  };
  if (!file.open(QIODevice::WriteOnly)) {
    // The new file is made beside the old one: the folder, not the file, is what refuses.
    const QString folder = QFileInfo(path).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
      return fail(QCoreApplication::translate("parlavo::SaveFile", "the folder \"%1\" is not writable").arg(folder));
    return fail(file.errorString());
  }
  if (existed) {
    // The new file takes the old one's mode, owner and group, so a shared
    // dictionary stays shared. Only root may give a file away; anyone may
    // keep the group if they belong to it.
    ::fchmod(file.handle(), before.st_mode & 07777);
    if (::fchown(file.handle(), before.st_uid, before.st_gid) != 0) (void)::fchown(file.handle(), -1, before.st_gid);
  }
  for (qint64 done = 0; done < bytes.size();) {
    qint64 chunk = std::min(kChunk, bytes.size() - done);
    if (write_fault) chunk = std::min(chunk, write_fault->after_bytes - done);
    if (chunk <= 0) return fail(write_fault->reason);
    const qint64 written = file.write(bytes.constData() + done, chunk);
    if (written <= 0) return fail(file.errorString());
    done += written;
  }
  // The new bytes reach the disk before the check, not in the commit after
  // it: an editor's save during a slow sync is then seen, not overwritten.
  if (!file.flush()) return fail(file.errorString());
  if (::fdatasync(file.handle()) != 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
  if (seams) ++seams->synced_writes;
  if (still_current && !still_current()) {
    file.cancelWriting();
    if (superseded) *superseded = true;
    return Status::Ok();
  }
  if (!file.commit()) return fail(file.errorString());
  return Status::Ok();
}

}  // namespace parlavo
