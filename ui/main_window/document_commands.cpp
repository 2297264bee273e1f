// New, Open and Save of the main window, and its clipboard commands.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <filesystem>

#include "text/cp1252.h"
#include "text/document.h"
#include "text/utf8.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/save_file.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/text_box.h"

namespace parlavo {
namespace {

QString TextFilter() { return MainWindow::tr("Text file (*.txt)") + QStringLiteral("|*.txt"); }

}  // namespace

void MainWindow::ShowFileError(const QString& message) {
  platform_.messages->Show(this, message, app::Title(), MessageKind::Warning());
}

// During a run, the translation that counts is the one a stop puts back.
bool MainWindow::HasUnsavedText() const {
  const bool translation_unsaved = running_ ? before_run_.translation_changed && !before_run_.translation->isEmpty()
                                            : translation_changed_ && !ui_.translationBox->document()->isEmpty();
  return (source_changed_ && !ui_.sourceBox->document()->isEmpty()) || translation_unsaved;
}

void MainWindow::MarkSaved(bool source, bool translation) {
  if (source) source_changed_ = false;
  if (translation) translation_changed_ = false;
}

// Asked only when there is something to lose: Save, Discard or Cancel (Esc
// and the close box too). A save that does not happen keeps both boxes.
bool MainWindow::ConfirmReplacingText() {
  if (!HasUnsavedText()) return true;
  switch (platform_.messages->Show(this, tr("Would you like to save your original text and the translation?"),
                                   app::Title(), MessageKind::SaveDiscardCancel())) {
    case MessageAnswer::Yes:
      if (SaveDocument()) return true;
      ShowFileError(tr("Nothing was saved, so your text is kept."));
      return false;
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void MainWindow::NewDocument() {
  if (!ConfirmReplacingText()) return;
  Clear();
  MarkSaved(true, true);
}

void MainWindow::OpenDocument() {
  if (!ConfirmReplacingText()) return;
  fileDialog_.Filter = TextFilter();
  std::optional<QString> path = platform_.files->ShowOpen(this, fileDialog_);
  if (!path) return;
  // The default extension completes a typed name only when no file has the
  // name as typed: "README" opens README, "notes" may open notes.txt.
  if (!QFileInfo::exists(*path) && QFileInfo(*path).suffix().isEmpty() && !fileDialog_.DefaultExt.isEmpty())
    *path += QLatin1Char('.') + fileDialog_.DefaultExt;
  std::error_code ignored;
  if (QFileInfo::exists(*path) && !std::filesystem::is_regular_file(QFile::encodeName(*path).toStdString(), ignored)) {
    // A pipe or a device would hold the window until it ends, if ever.
    ShowFileError(tr("The file \"%1\" was not opened: Parlavo opens only regular files, not folders, pipes or "
                     "devices.")
                      .arg(*path));
    return;
  }
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowFileError(tr("The file \"%1\" could not be opened: %2").arg(*path, file.errorString()));
    return;
  }
  // One byte past the limit tells a file too large from one that just fits,
  // and a device that never ends is not read forever.
  const QByteArray bytes = file.read(kLargestOpenedFile + 1);
  if (file.error() != QFileDevice::NoError) {
    ShowFileError(tr("The file \"%1\" could not be read: %2").arg(*path, file.errorString()));
    return;
  }
  if (bytes.size() > kLargestOpenedFile) {
    ShowFileError(tr("The file \"%1\" is too large to open: Parlavo opens files of up to %2 MB. The batch "
                     "command parlavo-translate can translate it.")
                      .arg(*path)
                      .arg(kLargestOpenedFile / (1024 * 1024)));
    return;
  }
  const std::u32string text =
      OpenedText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), U"\n");
  ReplaceUndoably(ui_.sourceBox, QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));
  // The translation of another text would stand beside this one.
  ReplaceUndoably(ui_.translationBox, QString());
  ClearFigures();
  MarkSaved(true, true);
  fileDialog_.FileName.clear();
}

bool MainWindow::SaveDocument() {
  if (ui_.sourceBox->toPlainText().isEmpty() && ui_.translationBox->toPlainText().isEmpty()) {
    platform_.messages->Show(this, tr("There is no original text or translation to save."), app::Title(),
                             MessageKind::Information());
    return false;
  }
  fileDialog_.DefaultExt = QStringLiteral("txt");
  fileDialog_.Filter = TextFilter() + QLatin1Char('|');
  fileDialog_.Flags = CommonDialog::kConfirmOverwrite | CommonDialog::kNoValidate;
  if (!SaveDocumentFile()) return false;
  fileDialog_.FileName.clear();
  MarkSaved(true, true);
  return true;
}

bool MainWindow::SaveDocumentFile() {
  const std::optional<QString> path = platform_.files->ShowSave(this, fileDialog_);
  if (!path) return false;
  // Windows-1252 as always where it holds every character; UTF-8, which Open
  // recognises, where it does not ("→", "ő", emoji).
  const std::u32string document = SavedDocument(BoxText(ui_.sourceBox), BoxText(ui_.translationBox));
  auto encoded = cp1252::Encode(document);
  if (encoded.unrepresentable) encoded.bytes = utf8::Encode(document);
  const Status written = WriteFileAtomically(*path, QByteArray::fromStdString(encoded.bytes));
  if (!written.ok()) {
    ShowFileError(tr("The document was not saved: %1").arg(QString::fromStdString(written.message())));
    return false;
  }
  return true;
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
