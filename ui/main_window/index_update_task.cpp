/*
 * Rewrites the index file on a pool thread while nested event loops keep the calling thread alive
 * until the result is there. The worker signals back in two ways: the watcher's finished signal,
 * and a flag with a queued quit when it has to wait for the lock.
 */
#include "ui/main_window/index_update_task.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QtConcurrent>
#include <atomic>
#include <memory>

#include "ui/platform/index_file_update.h"
#include "ui/shared/app_facts.h"

namespace parlavo {

IndexUpdateResult UpdateIndexFile(QWidget* parent, const QString& path, IndexRewrite rewrite, FileSeams* seams) {
  QEventLoop loop;
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  auto waiting = std::make_shared<std::atomic<bool>>(false);
  const LockWait wait{[waiting, &loop] {
                        waiting->store(true);
                        // This runs on the worker thread, so the quit is queued to the loop's own
                        // thread. The reference to loop stays valid because the function does not
                        // return before the worker has finished.
                        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
                      },
                      [cancelled] { return cancelled->load(); }};
  QFutureWatcher<IndexUpdateResult> watcher;
  QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
  watcher.setFuture(QtConcurrent::run([path, rewrite = std::move(rewrite), wait, seams] {
    IndexUpdateResult result;
    std::string written;
    result.status = RewriteIndexFile(path, rewrite, written, wait, seams);
    // The dictionary is built from the very bytes written, still on the worker, and only after a
    // successful write.
    if (result.status.ok()) result.reload = result.dictionary.LoadBytes(std::move(written));
    return result;
  }));
  // Paints and timers go on; the user's input waits, so that nothing starts
  // while the file is being replaced.
  if (!watcher.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!watcher.isFinished() && waiting->load()) {
    const QString lock = QFileInfo(path).fileName() + QStringLiteral(".lock");
    QProgressDialog dialog(
        QCoreApplication::translate("parlavo::IndexUpdate",
                                    "Waiting for the lock file \"%1\": another Parlavo is updating the dictionary.\n"
                                    "A lock left by a Parlavo that stopped is taken over after 30 seconds.")
            .arg(lock),
        QCoreApplication::translate("parlavo::IndexUpdate", "Cancel"), 0, 0, parent);
    dialog.setObjectName(QStringLiteral("lockWait"));
    dialog.setWindowTitle(app::UpdateTitle());
    // The loop below lets input through again, and modality confines it to this dialog.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    // Cancel only sets the flag; the loops go on until the worker has seen it and returned.
    QObject::connect(&dialog, &QProgressDialog::canceled, [cancelled] { cancelled->store(true); });
    dialog.show();
    while (!watcher.isFinished()) loop.exec();
  }
  while (!watcher.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  return watcher.result();
}

}  // namespace parlavo
