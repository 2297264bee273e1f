// Helper of the fault tests: performs one of the two rewrites and is killed
// by its parent somewhere along the way.
//   atomic_write_child document FILE   writes a large saved document to FILE
//   atomic_write_child index FILE      adds a pair at the top of the dictionary FILE
#include <QCoreApplication>
#include <cstdio>

#include "base/file_bytes.h"
#include "dictionary/index_update.h"
#include "fault_contents.h"
#include "ui/platform/save_file.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  const QString mode = QString::fromLocal8Bit(argv[1]);
  const QString file = QString::fromLocal8Bit(argv[2]);
  QByteArray bytes;
  if (mode == QLatin1String("document")) {
    bytes = parlavo::test::NewDocumentBytes();
  } else {
    std::string current;
    if (!parlavo::ReadFileBytes(file.toStdString(), current).ok()) return 1;
    const parlavo::IndexUpdate update = parlavo::BuildIndexUpdate(current, parlavo::test::kNewPairs);
    if (!update.status.ok()) return 1;
    bytes = QByteArray::fromStdString(update.content);
  }
  std::puts("writing");
  std::fflush(stdout);
  return parlavo::WriteFileAtomically(file, bytes).ok() ? 0 : 1;
}
