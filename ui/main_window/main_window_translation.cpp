// The main window's translation: a run on a thread of the pool, its
// progress, and the figures shown when it completes. The window stays
// usable meanwhile; Esc stops the run.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtConcurrent/QtConcurrentRun>

#include "engine/run_padding.h"
#include "engine/statistics.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/text_box.h"

namespace parlavo {
void MainWindow::ClearFigures() {
  for (QLabel* label : {ui_.wordCountLabel, ui_.accuracyLabel, ui_.timeLabel}) label->clear();
}

void MainWindow::Translate() {
  if (translating()) return;
  const QString source = ui_.sourceBox->toPlainText();
  // Answered No, the question leaves the translation and its figures as they were.
  run_length_ = RunLength(std::u16string_view(QStringView(source).utf16(), static_cast<std::size_t>(source.size())));
  if (!source.isEmpty() && !ConfirmLargeText(run_length_)) return;
  start_time_ = platform_.clock();
  // The box empties; a stopped run puts back what it showed, as it was.
  const bool translation_changed = translation_changed_;
  before_run_ = {SetDocumentAside(ui_.translationBox), ui_.wordCountLabel->text(), ui_.accuracyLabel->text(),
                 ui_.timeLabel->text(), translation_changed};
  ClearFigures();

  if (source.isEmpty()) {
    DropBeforeRun();
    platform_.messages->Show(this, tr("There is nothing here to translate."), QString::fromUtf8(app::kMakerName),
                             MessageKind::Information());
    return;
  }
  ui_.progressBar->setRange(0, kTranslationProgressSteps);
  ui_.progressBar->setValue(0);
  ui_.progressBar->show();
  SetRunning(true);
  run_started_from_ = dictionary_session_.generation();
  run_->setFuture(QtConcurrent::run(TranslateText, dictionary_session_.session(), source, CurrentChoices()));
}

Direction MainWindow::CurrentDirection() const {
  return ui_.spanishToEnglish->isChecked() ? Direction::SpanishToEnglish : Direction::EnglishToSpanish;
}

RunChoices MainWindow::CurrentChoices() const {
  return {CurrentDirection(), actions_.keepPunctuation->isChecked(), actions_.usePhrases->isChecked(), 1};
}

bool MainWindow::ConfirmLargeText(std::size_t run_length) {
  if (!run_estimate_.WorthAsking(run_length)) return true;
  return platform_.messages->Show(this,
                                  tr("This document is very large and will take a while to process. It is "
                                     "recommended that you translate no more than one page of text at a time. Do "
                                     "you wish to continue?"),
                                  tr("Processor warning!"),
                                  MessageKind::WarningQuestionDefaultNo()) != MessageAnswer::No;
}

void MainWindow::DropBeforeRun() {
  delete before_run_.translation;
  before_run_.translation = nullptr;
}

void MainWindow::StopTranslation() {
  if (translating()) run_->cancel();
}

void MainWindow::AbandonTranslation() {
  if (!translating()) return;
  run_->cancel();
  run_->waitForFinished();  // at most one piece of text: the run looks for a stop between pieces
  FinishTranslation();
}

void MainWindow::FinishTranslation() {
  if (!running_) return;  // abandoned and put back already
  SetRunning(false);
  ui_.progressBar->hide();
  const QFuture<TranslationResult> run = run_->future();
  if (run.isCanceled() || run.resultCount() == 0) {
    PutBackDocument(ui_.translationBox, before_run_.translation);
    before_run_.translation = nullptr;
    ui_.wordCountLabel->setText(before_run_.words);
    ui_.accuracyLabel->setText(before_run_.accuracy);
    ui_.timeLabel->setText(before_run_.time);
    translation_changed_ = before_run_.translation_changed;
  } else {
    DropBeforeRun();
    TranslationResult result = run.result();
    ShowCompletion(result);
    TakeReloaded(result);
  }
  emit translationFinished();
}

// What cannot change under a run is disabled while it lasts; menus, the
// translation box and the close box still answer.
void MainWindow::SetRunning(bool running) {
  running_ = running;
  ui_.sourceBox->setReadOnly(running);
  for (QWidget* control : {static_cast<QWidget*>(ui_.translateButton), static_cast<QWidget*>(ui_.clearButton),
                           static_cast<QWidget*>(ui_.spanishToEnglish), static_cast<QWidget*>(ui_.englishToSpanish)})
    control->setEnabled(!running);
  for (QAction* action : {actions_.newDocument, actions_.open, actions_.translate, actions_.swap})
    action->setEnabled(!running);
  actions_.recentFiles->setEnabled(!running && !recent_files_.isEmpty());
  actions_.stop->setEnabled(running);
  dictionary_editor_->SetSavingAllowed(!running);
  if (running)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
}

void MainWindow::ShowProgress(int steps_done) { ui_.progressBar->setValue(steps_done); }

void MainWindow::ShowCompletion(const TranslationResult& result) {
  ui_.translationBox->setPlainText(result.translation);
  const double seconds_taken = platform_.clock() - start_time_;
  run_estimate_.Record(run_length_, seconds_taken);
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
  ui_.timeLabel->setAccessibleName(tr("Translation time: %1").arg(ui_.timeLabel->text().simplified()));
  for (QLabel* label : {ui_.wordCountLabel, ui_.accuracyLabel, ui_.timeLabel}) label->adjustSize();
}

void MainWindow::FlipDirection() {
  (ui_.spanishToEnglish->isChecked() ? ui_.englishToSpanish : ui_.spanishToEnglish)->setChecked(true);
}

void MainWindow::SwapTexts() {
  if (translating()) return;
  const QString source = ui_.sourceBox->toPlainText();
  ReplaceUndoably(ui_.sourceBox, ui_.translationBox->toPlainText());
  ReplaceUndoably(ui_.translationBox, source);
  FlipDirection();
  swap_step_ = SwapStep::Undo;
}

bool MainWindow::UndoSwap(bool redo) {
  if (swap_step_ != (redo ? SwapStep::Redo : SwapStep::Undo) || translating()) return false;
  for (QPlainTextEdit* box :
       {static_cast<QPlainTextEdit*>(ui_.sourceBox), static_cast<QPlainTextEdit*>(ui_.translationBox)})
    redo ? box->redo() : box->undo();
  FlipDirection();
  swap_step_ = redo ? SwapStep::Undo : SwapStep::Redo;
  return true;
}

void MainWindow::Clear() {
  ReplaceUndoably(ui_.sourceBox, QString());
  ReplaceUndoably(ui_.translationBox, QString());
  ClearFigures();
  ui_.progressBar->hide();
}

}  // namespace parlavo
