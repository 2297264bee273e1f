// Helper of the dictionary update tests: a second program adding one pair.
//   add_pair_child FILE LINE [EDITOR]   puts LINE (ending in CR LF) at the top
// of FILE; EDITOR, a shell command, runs once just before the file would be
// replaced, as an editor saving at that moment would.
#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

#include "ui/platform/index_file_update.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3 && argc != 4) return 2;
  parlavo::FileSeams seams;
  if (argc == 4) {
    const QString editor = QString::fromLocal8Bit(argv[3]);
    seams.before_replace = [editor] { QProcess::execute(QStringLiteral("/bin/sh"), {"-c", editor}); };
  }
  std::string written;
  const parlavo::Status status = parlavo::AddPairsToIndexFile(
      QString::fromLocal8Bit(argv[1]), (QString::fromLocal8Bit(argv[2]) + QStringLiteral("\r\n")).toStdU32String(),
      written, {}, &seams);
  if (!status.ok()) std::fprintf(stderr, "%s\n", status.message().c_str());
  return status.ok() ? 0 : 1;
}
