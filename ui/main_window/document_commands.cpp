// New, Open, Save and Save As of the main window, its recent files and
// dropped files, and its clipboard commands.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>

#include "text/cp1252.h"
#include "text/document.h"
#include "text/utf8.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/recent_files.h"
#include "ui/platform/save_file.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/text_box.h"

namespace parlavo {
namespace {

QString TextFilter() { return MainWindow::tr("Text file (*.txt)") + QStringLiteral("|*.txt"); }
const QString kRecentFilesKey = QStringLiteral("documents/recentFiles");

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
  ShowDocumentState();
}

// "notes.txt* — Parlavo" while the texts differ from the file; "Parlavo"
// with no file.
void MainWindow::ShowDocumentState() {
  if (document_path_.isEmpty()) {
    setWindowTitle(app::Title());
    setWindowModified(false);
    return;
  }
  setWindowTitle(QFileInfo(document_path_).fileName() + QStringLiteral("[*] \u2014 ") + app::Title());
  setWindowModified(source_changed_ || translation_changed_);
}

void MainWindow::SetDocument(const QString& path, bool save_in_place) {
  document_path_ = path;
  save_in_place_ = save_in_place;
  if (!path.isEmpty()) RememberRecentFile(path);
  ShowDocumentState();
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
  SetDocument(QString(), false);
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
  if (OpenFile(*path)) fileDialog_.FileName.clear();
}

void MainWindow::OpenFileAsked(const QString& path) {
  if (translating() || !ConfirmReplacingText()) return;
  OpenFile(path);
}

bool MainWindow::OpenFile(const QString& path) {
  std::error_code ignored;
  if (QFileInfo::exists(path) && !std::filesystem::is_regular_file(QFile::encodeName(path).toStdString(), ignored)) {
    // A pipe or a device would hold the window until it ends, if ever.
    ShowFileError(tr("The file \"%1\" was not opened: Parlavo opens only regular files, not folders, pipes or "
                     "devices.")
                      .arg(path));
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowFileError(tr("The file \"%1\" could not be opened: %2").arg(path, file.errorString()));
    ShowRecentFiles();  // one that went is greyed out
    return false;
  }
  // One byte past the limit tells a file too large from one that just fits,
  // and a device that never ends is not read forever.
  const QByteArray bytes = file.read(kLargestOpenedFile + 1);
  if (file.error() != QFileDevice::NoError) {
    ShowFileError(tr("The file \"%1\" could not be read: %2").arg(path, file.errorString()));
    return false;
  }
  if (bytes.size() > kLargestOpenedFile) {
    ShowFileError(tr("The file \"%1\" is too large to open: Parlavo opens files of up to %2 MB. The batch "
                     "command parlavo-translate can translate it.")
                      .arg(path)
                      .arg(kLargestOpenedFile / (1024 * 1024)));
    return false;
  }
  const std::u32string text =
      OpenedText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), U"\n");
  // A document Parlavo saved comes back into both boxes, and is saved to
  // again without asking; any other text goes to the original box alone (the
  // translation of another text would stand beside it), and is never
  // rewritten in Parlavo's layout unasked.
  const std::optional<SavedTexts> saved = ReadSavedDocument(text, U"\n");
  ReplaceUndoably(ui_.sourceBox, ShownText(saved ? saved->original : text));
  ReplaceUndoably(ui_.translationBox, saved ? ShownText(saved->translation) : QString());
  ClearFigures();
  MarkSaved(true, true);
  SetDocument(QFileInfo(path).absoluteFilePath(), saved.has_value());
  return true;
}

bool MainWindow::SaveDocument() {
  if (!save_in_place_ || document_path_.isEmpty()) return SaveDocumentAs();
  if (!HasTextToSave()) return false;
  if (!SaveDocumentFile(document_path_)) return false;
  MarkSaved(true, true);
  return true;
}

bool MainWindow::SaveDocumentAs() {
  if (!HasTextToSave()) return false;
  fileDialog_.DefaultExt = QStringLiteral("txt");
  fileDialog_.Filter = TextFilter() + QLatin1Char('|');
  fileDialog_.Flags = CommonDialog::kConfirmOverwrite | CommonDialog::kNoValidate;
  if (!document_path_.isEmpty()) fileDialog_.FileName = document_path_;
  const std::optional<QString> path = platform_.files->ShowSave(this, fileDialog_);
  if (!path || !SaveDocumentFile(*path)) return false;
  fileDialog_.FileName.clear();
  MarkSaved(true, true);
  SetDocument(QFileInfo(*path).absoluteFilePath(), true);
  return true;
}

bool MainWindow::HasTextToSave() {
  if (!ui_.sourceBox->document()->isEmpty() || !ui_.translationBox->document()->isEmpty()) return true;
  platform_.messages->Show(this, tr("There is no original text or translation to save."), app::Title(),
                           MessageKind::Information());
  return false;
}

bool MainWindow::SaveDocumentFile(const QString& path) {
  // Windows-1252 as always where it holds every character; UTF-8, which Open
  // recognises, where it does not ("→", "ő", emoji).
  const std::u32string document = SavedDocument(BoxText(ui_.sourceBox), BoxText(ui_.translationBox));
  auto encoded = cp1252::Encode(document);
  if (encoded.unrepresentable) encoded.bytes = utf8::Encode(document);
  const Status written =
      WriteFileAtomically(path, QByteArray::fromStdString(encoded.bytes), {}, nullptr, platform_.seams);
  if (!written.ok()) {
    ShowFileError(tr("The document was not saved: %1").arg(QString::fromStdString(written.message())));
    return false;
  }
  return true;
}

void MainWindow::ReadRecentFiles() {
  if (!platform_.settings_file.isEmpty())
    recent_files_ = QSettings(platform_.settings_file, QSettings::IniFormat).value(kRecentFilesKey).toStringList();
  ShowRecentFiles();
  // Whether a file still exists is seen as the menu opens.
  connect(actions_.recentFiles, &QMenu::aboutToShow, this, &MainWindow::ShowRecentFiles);
}

void MainWindow::RememberRecentFile(const QString& path) {
  recent_files_ = WithRecentFile(recent_files_, path);
  if (!platform_.settings_file.isEmpty())
    QSettings(platform_.settings_file, QSettings::IniFormat).setValue(kRecentFilesKey, recent_files_);
  ShowRecentFiles();
}

// Names that no longer exist stay, greyed out: the file may come back (a
// disk not mounted yet).
void MainWindow::ShowRecentFiles() {
  QMenu* menu = actions_.recentFiles;
  menu->clear();
  menu->setEnabled(!recent_files_.isEmpty());
  for (qsizetype i = 0; i < recent_files_.size(); ++i) {
    const QString& path = recent_files_[i];
    QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    item->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
    item->setToolTip(QDir::toNativeSeparators(path));
    item->setStatusTip(item->toolTip());
    item->setEnabled(QFileInfo(path).isFile());
    connect(item, &QAction::triggered, this, [this, path] { OpenFileAsked(path); });
  }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (const std::optional<QString> file = DroppedFile(event->mimeData())) {
    event->acceptProposedAction();
    OpenDroppedFile(*file);
  }
}

// The questions wait until the drop is over: the program the file came
// from waits for it to end.
void MainWindow::OpenDroppedFile(const QString& path) {
  QTimer::singleShot(0, this, [this, path] { OpenFileAsked(path); });
}

void MainWindow::CopyTranslation() {
  QGuiApplication::clipboard()->setText(ui_.translationBox->toPlainText());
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
