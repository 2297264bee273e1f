// The main window's dictionary: what it says when the dictionary cannot be
// read, the locked updates of `index` and the dictionary window.
#include <QDir>
#include <QFileInfo>

#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/dictionary_window/dictionary_window.h"
#include "ui/main_window/index_update_task.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {

// The existence check only picks the wording: a file that is there "could not be read", a missing
// one "was not found". The file name is relative, so the message names the working directory. The
// method only shows the message; ending the program is left to the caller.
void MainWindow::ShowLoadFailure(const Status& load) {
  const QString folder = QDir::toNativeSeparators(QDir::currentPath());
  const QString first =
      QFileInfo::exists(QString::fromUtf8(Dictionary::kFileName))
          ? tr("The dictionary file \"index\" in the working directory %1 could not be read.").arg(folder)
          : tr("The dictionary file \"index\" was not found in the working directory %1.").arg(folder);
  platform_.messages->Show(this,
                           first + QStringLiteral("\r\n\r\n") + QString::fromStdString(load.message()) +
                               QStringLiteral("\r\n\r\n") + tr("Parlavo cannot work without it and will now end."),
                           app::Title(), MessageKind::Critical());
}

// The two statuses come back apart: `status` tells whether the file was rewritten, `reload`
// whether it could be read again afterwards. Only when both are ok does the session take the new
// dictionary; otherwise it keeps the one it had.
MainWindow::IndexChange MainWindow::ChangeIndex(IndexRewrite rewrite) {
  SetBusy(true);
  IndexUpdateResult update =
      UpdateIndexFile(this, QString::fromUtf8(Dictionary::kFileName), std::move(rewrite), platform_.seams);
  SetBusy(false);
  if (update.status.ok() && update.reload.ok()) {
    // The session takes the new dictionary before the signal goes out, so that the slots run with
    // it already in place.
    dictionary_session_.TakeWritten(std::move(update.dictionary));
    emit dictionaryChanged();
  }
  return {update.status, update.reload};
}

void MainWindow::ShowDictionaryWindow() {
  if (!dictionary_window_) {
    // Made at the first request and kept as a child of the main window, to be shown again later.
    dictionary_window_ = new DictionaryWindow(
        platform_,
        {[this] { return dictionary(); },
         [this](IndexRewrite rewrite) {
           const IndexChange change = ChangeIndex(std::move(rewrite));
           if (!change.status.ok()) return change.status;
           // The dictionary window gets a single status, so only the wording can tell it that the
           // file did change.
           if (!change.reload.ok())
             return Status::Error("the file was changed but could not be read again: " + change.reload.message());
           return Status::Ok();
         },
         [this] { ReadIndexAgain(); }},
        this);
    CentreOver(dictionary_window_, this);
  } else if (!dictionary_window_->isVisible()) {
    // Only a hidden window is refreshed; one already on screen is just raised.
    dictionary_window_->Refresh();
  }
  dictionary_window_->show();
  dictionary_window_->raise();
  dictionary_window_->activateWindow();
}

// Here, on the window's thread: a refusal is rare, and its message waits meanwhile.
void MainWindow::ReadIndexAgain() {
  // The file is read into a separate session, handed over only if something changed, so a failed
  // read leaves the one in use as it was.
  Session session = dictionary_session_.session();
  bool changed = false;
  const Status read = session.ReloadChanged(changed);
  std::optional<QString> failure;  // the refusal has just been said
  if (dictionary_session_.TakeReloaded(dictionary_session_.generation(),
                                       changed ? std::optional<Session>(std::move(session)) : std::nullopt, read,
                                       failure))
    emit dictionaryChanged();
}

bool MainWindow::SaveUpdate(const QString& pending_block) {
  // The result says whether the pairs reached the file: a failed reload still gives true, since
  // saving them again would write them twice.
  const auto [status, reload] = ChangeIndex(AddingPairs(pending_block.toStdU32String()));
  if (!status.ok()) {
    platform_.messages->Show(this,
                             tr("The dictionary could not be updated: %1.\r\nThe new pairs are kept and will be "
                                "written at the next Save and Exit.")
                                 .arg(QString::fromStdString(status.message())),
                             app::UpdateTitle(), MessageKind::Warning());
    return false;
  }
  if (!reload.ok()) {
    platform_.messages->Show(
        this,
        tr("The dictionary was updated but could not be read again: %1").arg(QString::fromStdString(reload.message())),
        app::UpdateTitle(), MessageKind::Warning());
    return true;  // the pairs are in the file
  }
  platform_.messages->Show(this, tr("Update complete!"), app::UpdateTitle(), MessageKind::Information());
  return true;
}

}  // namespace parlavo
