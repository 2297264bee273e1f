// The main window's translation: the run in the engine, its progress, and
// the figures shown when it completes.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>

#include "engine/statistics.h"
#include "engine/streamed_run.h"
#include "engine/translation_run.h"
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

  const QString source = ui_.sourceBox->toPlainText();
  if (source.isEmpty()) {
    platform_.messages->Show(this, tr("There is nothing here to translate."), QString::fromUtf8(app::kMakerName),
                             MessageBoxes::kOkInformation);
    SetBusy(false);
    ui_.progressBar->hide();
    return;
  }
  ui_.progressBar->show();
  // The length the engine sees: characters, each line break a CR LF.
  std::size_t length = 0;
  for (qsizetype i = 0; i < source.size(); ++i)
    if (!source[i].isLowSurrogate()) length += source[i] == QLatin1Char('\n') ? 2 : 1;
  if (!ConfirmLargeText(length)) {
    SetBusy(false);
    ui_.progressBar->hide();
    return;
  }
  RunTranslation(source, length + TranslationRun::kPadding.size(),
                 ui_.spanishToEnglish->isChecked() ? Direction::SpanishToEnglish : Direction::EnglishToSpanish);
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

// The text goes to the engine in pieces and the translation comes back in
// pieces: no copy of a large text is made whole, in any encoding.
void MainWindow::RunTranslation(const QString& source, std::size_t length, Direction direction) {
  constexpr qsizetype kPiece = 16384;
  running_ = true;
  drawn_progress_ = -1;
  StreamedRun run(dictionary_, direction);
  QString translation;
  translation.reserve(source.size() + source.size() / 4);
  std::u32string piece, output;
  const auto take_output = [&] {
    QString shown = QString::fromUcs4(output.data(), static_cast<qsizetype>(output.size()));
    translation += shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    output.clear();
  };
  std::size_t done = 0;
  for (qsizetype at = 0; at < source.size();) {
    qsizetype n = std::min(kPiece, source.size() - at);
    if (at + n < source.size() && source[at + n - 1].isHighSurrogate()) ++n;  // a pair stays whole
    piece.clear();
    for (const char32_t c : QStringView(source).mid(at, n).toUcs4()) {
      if (c == U'\n') piece.push_back(U'\r');
      piece.push_back(c);
    }
    run.Feed(piece, output);
    take_output();
    done += piece.size();
    at += n;
    ShowProgress(done, length);
  }
  run.Finish(output);
  take_output();
  ShowProgress(length, length);
  running_ = false;
  ShowCompletion(translation, WordCount(run.pieces()), run.UnknownCount());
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

void MainWindow::ShowCompletion(const QString& translation, std::size_t words, std::size_t unknown) {
  ui_.translationBox->setPlainText(translation);
  ui_.progressBar->hide();
  SetBusy(false);
  const ElapsedTime time = Elapsed(platform_.clock() - start_time_);
  const QString seconds = time.seconds == 1 ? tr("1 second") : tr("%1 seconds").arg(time.seconds);
  const QString minutes = time.minutes == 1 ? tr("1 minute,") : tr("%1 minutes,").arg(time.minutes);
  // Under a minute the seconds stand on the label's second line, as below the minutes.
  ui_.timeLabel->setText(time.minutes == 0 ? QLatin1Char('\n') + seconds : minutes + QLatin1Char('\n') + seconds);
  ui_.wordCountLabel->setText(QString::number(words));
  ui_.accuracyLabel->setText(QString::fromStdString(AccuracyText(words, unknown)));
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
}

}  // namespace parlavo
