// The main window's clipboard commands and the files dropped on it.
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "ui/main_window/main_window.h"
#include "ui/shared/text_box.h"

namespace parlavo {

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (const std::optional<QString> file = DroppedFile(event->mimeData())) {
    event->acceptProposedAction();
    documents_->OpenDropped(*file);
  }
}

// The translation as the run gave it, without the padding shown after it;
// with none, the clipboard keeps what it holds.
void MainWindow::CopyTranslation() {
  const QString translation = WithoutShownPadding(ui_.translationBox->toPlainText());
  if (translation.isEmpty()) {
    ui_.statusBar->showMessage(tr("There is no translation to copy."), 3000);
    return;
  }
  QGuiApplication::clipboard()->setText(translation);
  ui_.statusBar->showMessage(tr("The translation was copied."), 3000);
}

void MainWindow::CopyToClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  if (auto* box = FocusedTextBox()) {
    QString selected = box->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    clipboard->setText(selected);
  }
}

void MainWindow::CutToClipboard() {
  CopyToClipboard();
  if (auto* box = FocusedTextBox()) box->textCursor().removeSelectedText();
}

void MainWindow::PasteFromClipboard() {
  if (auto* box = FocusedTextBox()) {
    QTextCursor cursor = box->textCursor();
    cursor.insertText(QGuiApplication::clipboard()->text());
    box->setTextCursor(cursor);
  }
}

}  // namespace parlavo
