/*
 * Asks for a document and a target, runs TranslateDocumentTask on a pool thread and reports how it
 * ended. Start sets running_ and hands the future to the watcher, whose signals bring progress and
 * the end back to the window's thread. Stop only requests the end, while Abandon waits for it;
 * both ways lead to Finish, which acts once per run because it clears running_ first.
 */
#include "ui/main_window/document_translation.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QStatusBar>
#include <QtConcurrent>

#include "documents/translated_name.h"

namespace parlavo {
namespace {

QString Title() { return DocumentTranslation::tr("Translate Document"); }

}  // namespace

DocumentTranslation::DocumentTranslation(QWidget* window, const Platform& platform, const MainWindowControls& controls,
                                         const DictionarySession& session)
    : QObject(window),
      window_(window),
      platform_(platform),
      ui_(controls),
      session_(session),
      run_(new QFutureWatcher<DocumentTaskResult>(this)) {
  connect(run_, &QFutureWatcherBase::finished, this, &DocumentTranslation::Finish);
  connect(run_, &QFutureWatcherBase::progressValueChanged, this, [this](int blocks) {
    ui_.statusBar->showMessage(tr("Translating the document: %n part(s) done...", nullptr, blocks));
  });
}

void DocumentTranslation::Start(const RunChoices& choices) {
  // There is one watcher and one target_, so a second run must not begin before Finish has cleared
  // the first.
  if (running_) return;
  CommonDialog open;
  open.FileName.clear();
  open.DefaultExt.clear();
  open.Filter =
      tr("Documents (*.odt *.docx *.html *.htm *.xhtml *.xht *.md *.markdown *.srt *.txt)|"
         "*.odt;*.docx;*.html;*.htm;*.xhtml;*.xht;*.md;*.markdown;*.srt;*.txt|All files (*)|*");
  const std::optional<QString> source = platform_.files->ShowOpen(window_, open);
  if (!source) return;
  const QFileInfo document(*source);
  const bool to_english = choices.direction == Direction::SpanishToEnglish;
  CommonDialog save;
  save.InitDir = document.absolutePath();
  save.FileName = QString::fromStdString(TranslatedName(document.fileName().toStdString(), to_english ? "en" : "es"));
  save.DefaultExt = document.suffix();
  save.Filter = tr("Documents of the same kind (*.%1)|*.%1|All files (*)|*").arg(document.suffix());
  save.Flags = CommonDialog::kConfirmOverwrite;
  const std::optional<QString> target = platform_.files->ShowSave(window_, save);
  if (!target) return;
  // The absolute paths catch the same name chosen twice; the canonical ones catch another route to
  // the same file, such as a symbolic link to it. A file that does not exist has an empty
  // canonical path, hence the exists test before comparing.
  if (QFileInfo(*target).absoluteFilePath() == document.absoluteFilePath() ||
      (QFileInfo::exists(*target) && QFileInfo(*target).canonicalFilePath() == document.canonicalFilePath())) {
    platform_.messages->Show(window_, tr("The translation cannot replace the document it translates."), Title(),
                             MessageKind::Warning());
    return;
  }
  target_ = *target;
  ui_.progressBar->setRange(0, 0);  // busy: a document's parts are counted as they are done
  ui_.progressBar->show();
  ui_.statusBar->showMessage(tr("Translating the document..."));
  // Set before the future is watched, since Finish ignores a run while running_ is false.
  SetRunning(true);
  // QtConcurrent::run keeps its own copies of the arguments, so the task does not depend on this
  // call's locals. For `seams` only the pointer is copied: what it points to must outlive the run.
  run_->setFuture(
      QtConcurrent::run(TranslateDocumentTask, session_.session(), *source, target_, choices, platform_.seams));
}

void DocumentTranslation::Stop() {
  if (running_) run_->cancel();
}

void DocumentTranslation::Abandon() {
  if (!running_) return;
  run_->cancel();
  run_->waitForFinished();  // at most one block: the run looks for a stop between blocks
  // Called directly because the watcher's signal needs the event loop. If that signal still
  // arrives, it finds running_ false and does nothing.
  Finish();
}

void DocumentTranslation::SetRunning(bool running) {
  running_ = running;
  emit runningChanged(running);
}

void DocumentTranslation::Finish() {
  if (!running_) return;  // abandoned already
  SetRunning(false);
  ui_.progressBar->hide();
  const QFuture<DocumentTaskResult> run = run_->future();
  const DocumentTaskResult result = run.resultCount() > 0 ? run.result() : DocumentTaskResult{Status::Ok(), true, {}};
  if (result.stopped) {
    ui_.statusBar->showMessage(tr("The document was not translated: nothing was saved."));
  } else if (!result.status.ok()) {
    ui_.statusBar->clearMessage();
    platform_.messages->Show(window_, QString::fromStdString(result.status.message()), Title(),
                             MessageKind::Critical());
  } else {
    ui_.statusBar->showMessage(tr("The translation was saved as \u201C%1\u201D.").arg(target_));
    if (platform_.messages->Show(window_,
                                 tr("The translation was saved as \u201C%1\u201D.\r\nOpen it now?").arg(target_),
                                 Title(), MessageKind::Question()) == MessageAnswer::Yes &&
        platform_.open_file && !platform_.open_file(target_))
      platform_.messages->Show(window_, tr("No program could open \u201C%1\u201D.").arg(target_), Title(),
                               MessageKind::Warning());
  }
  emit finished();
}

}  // namespace parlavo
