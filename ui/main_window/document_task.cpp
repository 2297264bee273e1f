/*
 * Translates one document on a worker thread, from reading the source to writing the target. The
 * source is read whole into memory, its name picks plain text or a block format, and the
 * translation is gathered in a string that is written only after a run that neither failed nor
 * stopped. Cancelling is noticed between pieces of text or between blocks, and the outcome goes
 * back as one DocumentTaskResult through the promise.
 */
#include "ui/main_window/document_task.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "documents/block_translator.h"
#include "documents/document_format.h"
#include "text/text_scan.h"
#include "ui/platform/save_file.h"

namespace parlavo {
namespace {

Status ReadWhole(const QString& path, QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Status::Error(QCoreApplication::translate("parlavo::DocumentTranslation", "Cannot read \u201C%1\u201D: %2.")
                             .arg(path, file.errorString())
                             .toStdString());
  // One byte more than the limit is asked for: a file of just the limit passes the size check
  // below, a larger one yields limit + 1 bytes and is refused without being read to its end.
  bytes = file.read(static_cast<qint64>(kLargestDocument) + 1);
  if (file.error() != QFileDevice::NoError)
    return Status::Error(QCoreApplication::translate("parlavo::DocumentTranslation", "Cannot read \u201C%1\u201D: %2.")
                             .arg(path, file.errorString())
                             .toStdString());
  if (static_cast<std::size_t>(bytes.size()) > kLargestDocument)
    return Status::Error(QCoreApplication::translate("parlavo::DocumentTranslation",
                                                     "\u201C%1\u201D is larger than 32 MB: it is not translated.")
                             .arg(path)
                             .toStdString());
  return Status::Ok();
}

// Plain text: one run over its bytes, in its own encoding and line ends.
Status TranslateText(QPromise<DocumentTaskResult>& promise, const Session& session, const RunChoices& choices,
                     std::string_view text, std::string& translation, RunFigures& figures, bool& stopped) {
  // 1048576 bytes. The piece size sets how soon a cancel is noticed: a text of 2.5 MiB goes in as
  // 1, 1 and 0.5 MiB, with a look at the promise before each. Cuts fall at any byte, even inside a
  // word.
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  TextScan scan;
  scan.Feed(text);
  // The whole text is scanned before the first piece is fed, because the run takes what the scan
  // found when it is made.
  Translation run = Translation::OfBytes(session, choices, KnownFrom(scan));
  for (std::size_t at = 0; at < text.size(); at += kPiece) {
    if (promise.isCanceled()) {
      // A stop returns Ok, so callers must look at `stopped` as well as the status.
      stopped = true;
      return Status::Ok();
    }
    if (Status fed = run.Feed(text.substr(at, kPiece), translation); !fed.ok()) return fed;
  }
  if (Status finished = run.Finish(translation); !finished.ok()) return finished;
  figures = run.figures();
  return Status::Ok();
}

}  // namespace

void TranslateDocumentTask(QPromise<DocumentTaskResult>& promise, Session session, const QString& source,
                           const QString& target, const RunChoices& choices, FileSeams* seams) {
  DocumentTaskResult result;
  const auto done = [&] { promise.addResult(result); };
  QByteArray bytes;
  if (result.status = ReadWhole(source, bytes); !result.status.ok()) return done();
  // A view into `bytes`, which must stay unchanged until the translation is done.
  const std::string_view document(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const DocumentFormat format = FormatOfName(source.toStdString());
  std::string translation;
  try {
    if (format == DocumentFormat::Text) {
      result.status = TranslateText(promise, session, choices, document, translation, result.figures, result.stopped);
    } else {
      RunChoices block_choices = choices;
      block_choices.jobs = 1;  // a block is a sentence: threads would only wait for each other
      BlockTranslator translator(session, block_choices);
      translator.SetGoOn([&](std::size_t blocks_done) {
        // Progress is an int, so a larger count is held at INT_MAX.
        promise.setProgressValue(static_cast<int>(std::min<std::size_t>(blocks_done, INT_MAX)));
        return !promise.isCanceled();
      });
      result.status = TranslateDocument(format, document, translator, translation);
      if (!result.status.ok())
        result.status = Status::Error(QStringLiteral("\u201C%1\u201D: %2")
                                          .arg(source, QString::fromStdString(result.status.message()))
                                          .toStdString());
      result.stopped = translator.stopped();
      result.figures = translator.figures();
    }
  } catch (const std::runtime_error& error) {  // the threads could not start
    result.status = Status::Error(error.what());
  }
  // Leaving here keeps a failed or stopped run away from the target file.
  if (!result.status.ok() || result.stopped) return done();
  result.status = WriteFileAtomically(target, QByteArray::fromStdString(translation), {}, nullptr, seams);
  done();
}

}  // namespace parlavo
