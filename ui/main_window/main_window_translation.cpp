// The main window's translating commands: Translate with the choices shown,
// what a run disables, Swap with its one Undo, and Clear.
#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/main_window/main_window.h"
#include "ui/shared/text_box.h"

namespace parlavo {

void MainWindow::Translate() { translation_->Translate(CurrentChoices(), documents_->translationChanged()); }

bool MainWindow::TranslateAndWait() {
  Translate();
  if (translating()) {
    QEventLoop until_finished;
    connect(this, &MainWindow::translationFinished, &until_finished, &QEventLoop::quit);
    until_finished.exec();
  }
  return !documents_->stale();
}

Direction MainWindow::CurrentDirection() const {
  return ui_.spanishToEnglish->isChecked() ? Direction::SpanishToEnglish : Direction::EnglishToSpanish;
}

void MainWindow::TranslateDocument() { document_translation_->Start(CurrentChoices()); }

RunChoices MainWindow::CurrentChoices() const {
  return {CurrentDirection(), actions_.keepPunctuation->isChecked(), actions_.usePhrases->isChecked(), 0,
          actions_.wordByWord->isChecked()};
}

void MainWindow::ShowRunning(bool running) {
  for (QWidget* control : {static_cast<QWidget*>(ui_.translateButton), static_cast<QWidget*>(ui_.clearButton),
                           static_cast<QWidget*>(ui_.spanishToEnglish), static_cast<QWidget*>(ui_.englishToSpanish)})
    control->setEnabled(!running);
  for (QAction* action :
       {actions_.newDocument, actions_.open, actions_.translate, actions_.swap, actions_.translateDocument})
    action->setEnabled(!running);
  actions_.recentFiles->setEnabled(!running && documents_->HasRecentFiles());
  actions_.stop->setEnabled(running);
  dictionary_editor_->SetSavingAllowed(!running);
}

void MainWindow::FlipDirection() {
  (ui_.spanishToEnglish->isChecked() ? ui_.englishToSpanish : ui_.spanishToEnglish)->setChecked(true);
}

// The texts are still a pair, the other way: the translation is the
// program's, as a run's is, and translating as one types goes on from it.
void MainWindow::FlipWithTexts() {
  swapping_ = true;
  FlipDirection();
  swapping_ = false;
  documents_->TranslationMade();
  translation_->TakeAsMade();
}

// The translation moves without the padding the window showed after it.
void MainWindow::SwapTexts() {
  if (translating()) return;
  const QString source = ui_.sourceBox->toPlainText();
  ReplaceUndoably(ui_.sourceBox, WithoutShownPadding(ui_.translationBox->toPlainText()));
  ReplaceUndoably(ui_.translationBox, source);
  FlipWithTexts();
  swap_step_ = SwapStep::Undo;
}

bool MainWindow::UndoSwap(bool redo) {
  if (swap_step_ != (redo ? SwapStep::Redo : SwapStep::Undo) || translating()) return false;
  for (QPlainTextEdit* box :
       {static_cast<QPlainTextEdit*>(ui_.sourceBox), static_cast<QPlainTextEdit*>(ui_.translationBox)})
    redo ? box->redo() : box->undo();
  FlipWithTexts();
  swap_step_ = redo ? SwapStep::Undo : SwapStep::Redo;
  return true;
}

// Emptied, the boxes hold no document: Save then asks for a name instead
// of writing the new text over the last one.
void MainWindow::Clear() {
  ReplaceUndoably(ui_.sourceBox, QString());
  ReplaceUndoably(ui_.translationBox, QString());
  translation_->ClearFigures();
  ui_.progressBar->hide();
  documents_->Forget();
}

}  // namespace parlavo
