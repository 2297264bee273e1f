#include "ui/platform/save_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace parlavo {

Status WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  const QFileInfo before(path);
  const bool existed = before.exists();
  const QFileDevice::Permissions permissions = existed ? before.permissions() : QFileDevice::Permissions();

  QSaveFile file(path);
  const auto fail = [&] {
    return Status::Error(("\"" + path + "\": " + file.errorString()).toStdString());
  };
  if (!file.open(QIODevice::WriteOnly)) return fail();
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return fail();
  }
  if (!file.commit()) return fail();
  if (existed) QFile::setPermissions(path, permissions);
  return Status::Ok();
}

}  // namespace parlavo
