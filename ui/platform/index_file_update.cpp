#include "ui/platform/index_file_update.h"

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

constexpr int kLockWaitMilliseconds = 20000;

}  // namespace

Status AddPairsToIndexFile(const QString& path, const std::u32string& pending_block, std::string& written) {
  const auto pending = cp1252::Encode(pending_block);
  if (pending.unrepresentable) return Status::Error("a new pair holds a character the file cannot store");

  QLockFile lock(path + QStringLiteral(".lock"));
  if (!lock.tryLock(kLockWaitMilliseconds)) {
    if (lock.error() == QLockFile::PermissionError)
      return Status::Error(("the folder \"" + QFileInfo(path).absolutePath() + "\" is not writable").toStdString());
    return Status::Error("another Parlavo is still updating the dictionary; try again in a moment");
  }
  std::string current;
  if (Status read = ReadFileBytes(path.toStdString(), current, Dictionary::kFileSizeLimit); !read.ok()) return read;
  const std::string pending_bytes =
      DetectIndexEncoding(current) == IndexEncoding::Utf8 ? utf8::Encode(pending_block) : pending.bytes;
  IndexUpdate update = BuildIndexUpdate(current, pending_bytes);
  if (!update.status.ok()) return update.status;
  if (Status saved = WriteFileAtomically(path, QByteArray::fromStdString(update.content)); !saved.ok()) return saved;
  written = std::move(update.content);
  return Status::Ok();
}

Status AddPairsAndReload(const QString& path, const std::u32string& pending_block, Dictionary& dictionary,
                         Status& reload) {
  std::string written;
  const Status status = AddPairsToIndexFile(path, pending_block, written);
  if (!status.ok()) return status;
  reload = dictionary.LoadBytes(std::move(written));
  return status;
}

}  // namespace parlavo
