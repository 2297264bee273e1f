// The main window's translation: the run in the engine, its progress, and
// the figures shown when it completes.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>

#include "engine/statistics.h"
#include "ui/app/app_facts.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/text_box.h"

namespace parlavo {

void MainWindow::SetBusy(bool busy) { setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor); }

void MainWindow::ClearFigures() {
  for (QLabel* label : {ui_.wordCountLabel, ui_.accuracyLabel, ui_.timeLabel}) label->clear();
}

void MainWindow::Translate() {
  SetBusy(true);
  start_time_ = platform_.clock();
  ui_.translationBox->clear();
  ClearFigures();
  run_.Reset();

  const std::u32string source = BoxText(ui_.sourceBox);
  if (source.empty()) {
    platform_.messages->Show(this, tr("There is nothing here to translate."), QString::fromUtf8(app::kMakerName),
                             MessageBoxes::kOkInformation);
  }
  ui_.progressBar->setVisible(!source.empty());
  if (source.empty() || !ConfirmLargeText(source.size())) {
    SetBusy(false);
    ui_.progressBar->hide();
    return;
  }
  run_.Start(source, ui_.spanishToEnglish->isChecked() ? Direction::SpanishToEnglish : Direction::EnglishToSpanish);
  RunTranslation();
}

bool MainWindow::ConfirmLargeText(std::size_t length) {
  if (!TranslationRun::IsLarge(length)) return true;
  return platform_.messages->Show(
             this,
             tr("This document is very large and will take a while to process. It is recommended that") +
                 QLatin1Char('\r') +
                 tr(" you translate no more than one page of text at a time. Do you wish to continue?"),
             tr("Processor warning!"), MessageBoxes::kYesNoExclamationDefaultNo) != MessageAnswer::No;
}

void MainWindow::RunTranslation() {
  running_ = true;
  drawn_progress_ = -1;
  run_.TranslateAll(dictionary_, [this](std::size_t done, std::size_t length) { ShowProgress(done, length); });
  running_ = false;
  ShowCompletion();
}

// Setting the bar after every word costs as much as the lookups: it is set
// only when its drawn length changes (a few hundred times a run, whatever
// the text), and then the window repaints; input waits until the end.
void MainWindow::ShowProgress(std::size_t chars_done, std::size_t length) {
  QProgressBar* bar = ui_.progressBar;
  const auto clamp = [](std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); };
  const int maximum = clamp(length), value = clamp(chars_done);
  if (bar->maximum() != maximum || bar->minimum() != 0) bar->setRange(0, maximum);
  const qint64 width = std::max(1, bar->width());
  const qint64 drawn = maximum > 0 ? qint64{value} * width / maximum : width;
  if (drawn == drawn_progress_ && value != maximum) return;
  drawn_progress_ = drawn;
  bar->setValue(value);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::ShowCompletion() {
  SetBoxText(ui_.translationBox, run_.Output());
  ui_.progressBar->hide();
  SetBusy(false);
  const std::size_t words = WordCount(run_.pieces());
  const ElapsedTime time = Elapsed(platform_.clock() - start_time_);
  const QString seconds = time.seconds == 1 ? tr("1 second") : tr("%1 seconds").arg(time.seconds);
  const QString minutes = time.minutes == 1 ? tr("1 minute,") : tr("%1 minutes,").arg(time.minutes);
  // Under a minute the seconds stand on the label's second line, as below the minutes.
  ui_.timeLabel->setText(time.minutes == 0 ? QLatin1Char('\n') + seconds : minutes + QLatin1Char('\n') + seconds);
  ui_.wordCountLabel->setText(QString::number(words));
  ui_.accuracyLabel->setText(QString::fromStdString(AccuracyText(words, run_.UnknownCount())));
  // Screen readers read each figure with what it is.
  ui_.wordCountLabel->setAccessibleName(tr("Word count: %1").arg(ui_.wordCountLabel->text()));
  ui_.accuracyLabel->setAccessibleName(tr("Accuracy: %1").arg(ui_.accuracyLabel->text()));
  ui_.timeLabel->setAccessibleName(tr("Translation time: %1").arg(ui_.timeLabel->text().simplified()));
  for (QLabel* label : {ui_.wordCountLabel, ui_.accuracyLabel, ui_.timeLabel}) label->adjustSize();
}

void MainWindow::Clear() {
  ReplaceUndoably(ui_.sourceBox, QString());
  ReplaceUndoably(ui_.translationBox, QString());
  ClearFigures();
  ui_.progressBar->hide();
  run_.Reset();
}

}  // namespace parlavo
