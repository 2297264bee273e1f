/*
 * Moves the whole process into a temporary folder for the life of an object, so relative names
 * such as `index` lead to test files, and reads or writes a whole file in one call.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace parlavo::test {

// A fresh working directory holding an `index` with the given bytes; the
// previous working directory comes back when it goes.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const QByteArray& index) : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    QFile file(QStringLiteral("index"));
    if (!file.open(QIODevice::WriteOnly) || file.write(index) != index.size()) qFatal("cannot write index");
  }
  // The process leaves the folder here, before dir_ is destroyed and removes it.
  ~WorkingDirectory() { QDir::setCurrent(previous_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  QString filePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// The marker tells a file that can't be opened from an empty one.
inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(path));
}

}  // namespace parlavo::test
