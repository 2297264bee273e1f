/*
 * Runs translations on a pool thread and brings their results to the window, in two ways that
 * share the start time, the generation noted and the completion code. A full run, from Translate,
 * sets the shown document, marks and figures aside, and Finish either shows the new ones or puts
 * the old ones back. A quiet run, from a pause in typing, leaves the box alone until it has a
 * result. running_ keeps the two apart: Translate cancels a quiet run before its own starts, and a
 * quiet run neither starts nor is shown while running_ is set.
 */
#include "ui/main_window/translation_controller.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "session/translation_facts.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/text_box.h"

namespace parlavo {
namespace {

// Looks at the string's own UTF-16 units, so a large text is measured without a copy.
std::size_t RunLengthOf(const QString& text) {
  return RunLength(std::u16string_view(QStringView(text).utf16(), static_cast<std::size_t>(text.size())));
}

}  // namespace

TranslationController::TranslationController(QWidget* window, const Platform& platform,
                                             const MainWindowControls& controls, DictionarySession& session)
    : QObject(window),
      window_(window),
      platform_(platform),
      ui_(controls),
      session_(session),
      run_estimate_(platform.run_rate) {
  run_ = new QFutureWatcher<TranslationResult>(this);
  marks_ = new TranslationMarks(ui_.translationBox);
  quiet_run_ = new QFutureWatcher<TranslationResult>(this);
  connect(quiet_run_, &QFutureWatcherBase::finished, this, &TranslationController::FinishQuietRun);
  typing_pause_ = new QTimer(this);
  typing_pause_->setSingleShot(true);
  typing_pause_->setInterval(kTypingPause);
  connect(typing_pause_, &QTimer::timeout, this, &TranslationController::StartQuietRun);
  // Each keystroke cancels what the last pause started and waits for the next.
  connect(ui_.sourceBox, &QPlainTextEdit::textChanged, this, [this] {
    quiet_run_->cancel();
    // Starting a timer that is already going begins its 400 ms again, so only the last keystroke
    // of a burst leads to a run.
    if (choices_ && !running_) typing_pause_->start();
  });
  connect(ui_.translationBox, &QPlainTextEdit::textChanged, this, [this] {
    // setting_ is up around the document swaps made here, so a textChanged they cause is not taken
    // for the user's edit.
    if (!setting_) changed_by_user_ = true;
  });
  connect(run_, &QFutureWatcherBase::progressValueChanged, ui_.progressBar, &QProgressBar::setValue);
  connect(run_, &QFutureWatcherBase::finished, this, &TranslationController::Finish);
}

void TranslationController::SetAsYouType(bool on, std::function<RunChoices()> choices) {
  // The empty function is also how the other methods see that the mode is off.
  choices_ = on ? std::move(choices) : nullptr;
  if (!on) {
    typing_pause_->stop();
    quiet_run_->cancel();
  }
}

void TranslationController::SetTranslation(TranslationDocument& translation) {
  QTextDocument* made = translation.Take();
  if (!made) return;  // shown already
  setting_ = true;
  ShowDocument(ui_.translationBox, made);
  setting_ = false;
  changed_by_user_ = false;
}

bool TranslationController::TranslateAgainQuietly() {
  typing_pause_->stop();
  quiet_run_->cancel();
  return StartQuietRun();
}

void TranslationController::TakeAsMade() {
  typing_pause_->stop();
  // A quiet run still going began before the box got its present text; cancelled, it cannot
  // replace that text when it ends.
  quiet_run_->cancel();
  changed_by_user_ = false;
}

bool TranslationController::StartQuietRun() {
  if (running_ || !choices_) return false;
  // A translation box the user has emptied holds no edits to lose, so it may be filled again.
  const bool replaceable = !changed_by_user_ || ui_.translationBox->document()->isEmpty();
  const QString source = ui_.sourceBox->toPlainText();
  // At the default rate the limit is 750,000 characters (750,000 / 7,500,000 = 0.1 s); a longer
  // text is left for a full run.
  if (!replaceable || source.isEmpty() || run_estimate_.Seconds(RunLengthOf(source)) > kQuietestRun) return false;
  run_started_from_ = session_.generation();
  start_time_ = platform_.clock();
  // choices_() is called here, on the window's thread, so the run keeps the choices as they stood
  // when it began.
  quiet_run_->setFuture(QtConcurrent::run(TranslateText, session_.session(), source, choices_()));
  return true;
}

// Taken only when no keystroke came since (it would have cancelled it), no
// full run started, and the user did not change the translation meanwhile.
void TranslationController::FinishQuietRun() {
  const QFuture<TranslationResult> run = quiet_run_->future();
  // The watcher signals the end of a cancelled run too, and a run that stopped early has no result
  // to read.
  if (run.isCanceled() || run.resultCount() == 0 || running_ || !choices_) return;
  if (changed_by_user_ && !ui_.translationBox->document()->isEmpty()) return;
  TranslationResult result = run.result();
  // The place is read before the new document replaces the old one. The scroll bar holds the value
  // within its range if the new text is shorter.
  const int scrolled = ui_.translationBox->verticalScrollBar()->value();
  ShowCompletion(result, false);
  ui_.translationBox->verticalScrollBar()->setValue(scrolled);
  TakeReloaded(result);
  emit completed();
}

void TranslationController::ClearFigures() {
  for (QLabel* label : {ui_.wordCountLabel, ui_.accuracyLabel, ui_.timeLabel}) label->clear();
}

void TranslationController::Translate(const RunChoices& choices, bool translation_changed) {
  if (running_) return;
  typing_pause_->stop();
  quiet_run_->cancel();
  const QString source = ui_.sourceBox->toPlainText();
  // Answered No, the question leaves the translation and its figures as they were.
  run_length_ = RunLengthOf(source);
  if (!source.isEmpty() && !ConfirmLargeText(run_length_)) return;
  start_time_ = platform_.clock();
  // The box empties; a stopped run puts back what it showed, as it was.
  setting_ = true;
  // The labels are read before ClearFigures empties them. From here the old document is this
  // class's to deal with: each way out must put it back or delete it.
  before_run_ = {SetDocumentAside(ui_.translationBox), ui_.wordCountLabel->text(), ui_.accuracyLabel->text(),
                 ui_.timeLabel->text(), translation_changed};
  setting_ = false;
  marks_->SetAside();
  ClearFigures();

  if (source.isEmpty()) {
    // No run starts for an empty text, so Finish will not come to clean up: the old document is
    // deleted here, and Set drops the marks put aside with it.
    DropBeforeRun();
    marks_->Set({});
    platform_.messages->Show(window_, tr("There is nothing here to translate."), QString::fromUtf8(app::kMakerName),
                             MessageKind::Information());
    return;
  }
  ui_.progressBar->setRange(0, kTranslationProgressSteps);
  ui_.progressBar->setValue(0);
  ui_.progressBar->show();
  // Finish does nothing while running_ is off, so it is set before the run can end.
  SetRunning(true);
  run_started_from_ = session_.generation();
  run_->setFuture(QtConcurrent::run(TranslateText, session_.session(), source, choices));
}

bool TranslationController::ConfirmLargeText(std::size_t run_length) {
  // At the default rate the question comes only above 15,000,000 characters (15,000,000 /
  // 7,500,000 = 2 s); exactly that many goes ahead unasked.
  if (!run_estimate_.WorthAsking(run_length)) return true;
  // Only a No holds the run back; any other answer lets it go ahead.
  return platform_.messages->Show(window_,
                                  tr("This document is very large and will take a while to process. It is "
                                     "recommended that you translate no more than one page of text at a time. Do "
                                     "you wish to continue?"),
                                  tr("Processor warning!"),
                                  MessageKind::WarningQuestionDefaultNo()) != MessageAnswer::No;
}

void TranslationController::DropBeforeRun() {
  // Deleting null does nothing, so this may be called with no document aside. The pointer is
  // cleared so that shownBeforeRun cannot give out a deleted document.
  delete before_run_.translation;
  before_run_.translation = nullptr;
}

void TranslationController::Stop() {
  // This only asks for a stop. The old translation comes back later, when the watcher reports the
  // end and Finish runs.
  if (running_) run_->cancel();
}

void TranslationController::Abandon() {
  if (!running_) return;
  run_->cancel();
  run_->waitForFinished();  // at most one piece of text: the run looks for a stop between pieces
  // Called directly because the watcher's own signal waits for the event loop, and the caller
  // needs the box restored on return.
  Finish();
}

void TranslationController::Finish() {
  if (!running_) return;  // abandoned and put back already
  SetRunning(false);
  ui_.progressBar->hide();
  const QFuture<TranslationResult> run = run_->future();
  if (run.isCanceled() || run.resultCount() == 0) {
    setting_ = true;
    PutBackDocument(ui_.translationBox, before_run_.translation);
    setting_ = false;
    // Let go without a delete, since the box shows this document again.
    before_run_.translation = nullptr;
    marks_->PutBack();
    ui_.wordCountLabel->setText(before_run_.words);
    ui_.accuracyLabel->setText(before_run_.accuracy);
    ui_.timeLabel->setText(before_run_.time);
    emit putBack(before_run_.translation_changed);
  } else {
    DropBeforeRun();
    TranslationResult result = run.result();
    ShowCompletion(result, true);
    TakeReloaded(result);
    emit completed();
  }
}

// The source box cannot change under a run; what else cannot is the
// window's to say.
void TranslationController::SetRunning(bool running) {
  running_ = running;
  ui_.sourceBox->setReadOnly(running);
  if (running)
    window_->setCursor(Qt::BusyCursor);
  else
    window_->unsetCursor();
  emit runningChanged(running);
}

void TranslationController::ShowCompletion(const TranslationResult& result, bool announced) {
  SetTranslation(*result.translation);
  marks_->Set(result.marks);
  // Read after the document and marks are in place, so the time shown includes showing them and
  // not just the run.
  const double seconds_taken = platform_.clock() - start_time_;
  const ElapsedTime time = Elapsed(seconds_taken);
  const QString seconds = time.seconds == 1 ? tr("1 second") : tr("%1 seconds").arg(time.seconds);
  const QString minutes = time.minutes == 1 ? tr("1 minute,") : tr("%1 minutes,").arg(time.minutes);
  // Under a minute the seconds stand on the label's second line, as below the minutes.
  ui_.timeLabel->setText(time.minutes == 0 ? QLatin1Char('\n') + seconds : minutes + QLatin1Char('\n') + seconds);
  ui_.wordCountLabel->setText(QString::number(result.words));
  ui_.accuracyLabel->setText(QString::fromStdString(AccuracyText(result.words, result.unknown)));
  // Screen readers read each figure with what it is.
  ui_.wordCountLabel->setAccessibleName(tr("Word count: %1").arg(ui_.wordCountLabel->text()));
  ui_.accuracyLabel->setAccessibleName(tr("Accuracy: %1").arg(ui_.accuracyLabel->text()));
  // simplified() turns the line break into a space and drops a leading one: "\n5 seconds" is read
  // as "5 seconds".
  ui_.timeLabel->setAccessibleName(tr("Translation time: %1").arg(ui_.timeLabel->text().simplified()));
  for (QLabel* label : {ui_.wordCountLabel, ui_.accuracyLabel, ui_.timeLabel}) label->adjustSize();
  // Accuracy keeps its meaning; what it counts as found by a guess is said beside it.
  // Counts take their plural forms from the translations (%n), English's
  // singular too: the source texts are the English plurals.
  ui_.accuracyLabel->setToolTip(
      tr("Found only by a guess (a shortened word or a common beginning), and counted as found: %1 of %n words.",
         nullptr, static_cast<int>(result.words))
          .arg(result.guessed));
  if (announced)
    ui_.statusBar->showMessage(tr("Not in the dictionary: %n words.", nullptr, static_cast<int>(result.unknown)) +
                                   QLatin1Char(' ') +
                                   tr("Found only by a guess: %n words.", nullptr, static_cast<int>(result.guessed)),
                               5000);
}

void TranslationController::TakeReloaded(TranslationResult& result) {
  std::optional<QString> failure;
  if (session_.TakeReloaded(run_started_from_, std::move(result.reloaded), result.reload, failure))
    emit dictionaryChanged();
  // Looked at whether or not the reloaded session was taken, since the call reports a failure
  // separately from its return value.
  if (failure)
    platform_.messages->Show(window_,
                             tr("The dictionary file \"index\" changed on disk and could not be read again: "
                                "%1\r\nThe dictionary read before stays in use.")
                                 .arg(*failure),
                             app::Title(), MessageKind::Warning());
}

}  // namespace parlavo
