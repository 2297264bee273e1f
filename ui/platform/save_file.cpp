#include "ui/platform/save_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace parlavo {
namespace {

std::optional<WriteFault> write_fault;

constexpr qint64 kChunk = 1 << 20;

}  // namespace

void SetWriteFaultForTesting(std::optional<WriteFault> fault) { write_fault = std::move(fault); }

Status WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  const QFileInfo before(path);
  const bool existed = before.exists();
  const QFileDevice::Permissions permissions = existed ? before.permissions() : QFileDevice::Permissions();

  QSaveFile file(path);
  const auto fail = [&](const QString& reason) {
    file.cancelWriting();  // the temporary file goes; the old file was never touched
    return Status::Error(("\"" + path + "\": " + reason).toStdString());
  };
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  for (qint64 done = 0; done < bytes.size();) {
    qint64 chunk = std::min(kChunk, bytes.size() - done);
    if (write_fault) chunk = std::min(chunk, write_fault->after_bytes - done);
    if (chunk <= 0) return fail(write_fault->reason);
    const qint64 written = file.write(bytes.constData() + done, chunk);
    if (written <= 0) return fail(file.errorString());
    done += written;
  }
  if (!file.commit()) return fail(file.errorString());
  if (existed) QFile::setPermissions(path, permissions);
  return Status::Ok();
}

}  // namespace parlavo
