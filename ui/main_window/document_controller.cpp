#include "ui/main_window/document_controller.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>

#include "text/cp1252.h"
#include "text/document.h"
#include "text/utf8.h"
#include "ui/main_window/recent_files.h"
#include "ui/main_window/translation_controller.h"
#include "ui/platform/save_file.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/text_box.h"

namespace parlavo {
namespace {

QString TextFilter() { return DocumentController::tr("Text file (*.txt)") + QStringLiteral("|*.txt"); }
QString AnyFileFilter() { return DocumentController::tr("All files (*)") + QStringLiteral("|*"); }

}  // namespace

DocumentController::DocumentController(QMainWindow* window, const Platform& platform,
                                       const MainWindowControls& controls, const MainWindowActions& actions,
                                       const TranslationController& translation)
    : QObject(window),
      window_(window),
      platform_(platform),
      ui_(controls),
      actions_(actions),
      translation_(translation) {
  file_dialog_.FileName = tr("Original and Translation.txt");
  // What the user has not saved yet; New, Open and a successful Save reset it.
  for (auto [box, changed] :
       {std::pair{ui_.sourceBox, &source_changed_}, {ui_.translationBox, &translation_changed_}}) {
    connect(box, &QPlainTextEdit::textChanged, this, [this, flag = changed] {  // clang 14 captures no binding
      *flag = true;
      ShowState();
    });
    connect(box, &TextBox::fileDropped, this, &DocumentController::OpenDropped);
  }
  // A translation the user writes beside a text is theirs, not stale.
  connect(ui_.sourceBox, &QPlainTextEdit::textChanged, this, [this] {
    stale_ = !ui_.translationBox->document()->isEmpty();
    ShowStale();
  });
  connect(ui_.translationBox, &QPlainTextEdit::textChanged, this, &DocumentController::ShowStale);
  recent_ = new RecentFiles(actions_.recentFiles, platform_.settings_file, this);
  connect(recent_, &RecentFiles::chosen, this, &DocumentController::OpenAsked);
  file_dialog_.InitDir = recent_->lastFolder();
}

bool DocumentController::stale() const { return stale_ && !Translation()->isEmpty(); }

void DocumentController::TranslationMade() {
  stale_ = false;
  ShowStale();
}

void DocumentController::TranslationOutdated() {
  stale_ = true;
  ShowStale();
}

// Greyed as the theme greys text, only while stale: the theme's own colour otherwise.
void DocumentController::ShowStale() {
  const bool shown = stale();
  if (stale_shown_ == shown) return;
  stale_shown_ = shown;
  // A message still up (the run's counts) would be drawn over the note.
  if (shown) ui_.statusBar->clearMessage();
  ui_.staleNote->setVisible(shown);
  if (!shown) {
    ui_.translationBox->setPalette(QPalette());
    return;
  }
  QPalette greyed = ui_.translationBox->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    greyed.setColor(group, QPalette::Text, greyed.color(QPalette::Disabled, QPalette::Text));
  ui_.translationBox->setPalette(greyed);
}

bool DocumentController::ConfirmSavingStale() {
  if (!stale()) return true;
  switch (platform_.messages->Show(window_,
                                   tr("The original text was changed since it was translated: the translation "
                                      "does not hold the changes. Translate it again before saving?"),
                                   app::Title(), MessageKind::TranslateSaveAsItIsCancel())) {
    case MessageAnswer::Yes:
      return translate_first_ && translate_first_();
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void DocumentController::ShowFileError(const QString& message) {
  platform_.messages->Show(window_, message, app::Title(), MessageKind::Warning());
}

// During a run the box is empty: the translation that counts is the one a
// stop puts back, for the questions and for Save alike.
const QTextDocument* DocumentController::Translation() const {
  const QTextDocument* before = translation_.shownBeforeRun();
  return translation_.running() && before ? before : ui_.translationBox->document();
}

bool DocumentController::HasUnsavedText() const {
  const bool changed = translation_.running() ? translation_.changedBeforeRun() : translation_changed_;
  return (source_changed_ && !ui_.sourceBox->document()->isEmpty()) || (changed && !Translation()->isEmpty());
}

void DocumentController::SetTranslationChanged(bool changed) {
  translation_changed_ = changed;
  ShowState();
}

void DocumentController::MarkSaved() {
  source_changed_ = false;
  translation_changed_ = false;
  ShowState();
}

// "notes.txt* — Parlavo" while the texts differ from the file; "Parlavo"
// with no file.
void DocumentController::ShowState() {
  if (path_.isEmpty()) {
    window_->setWindowTitle(app::Title());
    window_->setWindowModified(false);
    return;
  }
  window_->setWindowTitle(QFileInfo(path_).fileName() + QStringLiteral("[*] \u2014 ") + app::Title());
  window_->setWindowModified(source_changed_ || translation_changed_);
}

// The next Open or Save As starts in the folder of the last file opened or saved.
void DocumentController::SetDocument(const QString& path, bool save_in_place) {
  path_ = path;
  save_in_place_ = save_in_place;
  if (!path.isEmpty()) {
    recent_->Remember(path);
    file_dialog_.InitDir = recent_->lastFolder();
  }
  ShowState();
}

void DocumentController::Forget() { SetDocument(QString(), false); }

// Asked only when there is something to lose: Save, Discard or Cancel (Esc
// and the close box too). A save that does not happen keeps both boxes.
bool DocumentController::ConfirmReplacingText() {
  if (!HasUnsavedText()) return true;
  switch (platform_.messages->Show(window_, tr("Would you like to save your original text and the translation?"),
                                   app::Title(), MessageKind::SaveDiscardCancel())) {
    case MessageAnswer::Yes:
      if (Save()) return true;
      ShowFileError(tr("Nothing was saved, so your text is kept."));
      return false;
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void DocumentController::New() {
  if (!ConfirmReplacingText()) return;
  ReplaceUndoably(ui_.sourceBox, QString());
  ReplaceUndoably(ui_.translationBox, QString());
  emit textsReplaced();
  TranslationMade();
  MarkSaved();
  Forget();
}

void DocumentController::Open() {
  if (!ConfirmReplacingText()) return;
  file_dialog_.Filter = TextFilter() + QLatin1Char('|') + AnyFileFilter();
  std::optional<QString> path = platform_.files->ShowOpen(window_, file_dialog_);
  if (!path) return;
  // The default extension completes a typed name only when no file has the
  // name as typed: "README" opens README, "notes" may open notes.txt.
  if (!QFileInfo::exists(*path) && QFileInfo(*path).suffix().isEmpty() && !file_dialog_.DefaultExt.isEmpty())
    *path += QLatin1Char('.') + file_dialog_.DefaultExt;
  if (OpenFile(*path)) file_dialog_.FileName.clear();
}

void DocumentController::OpenAsked(const QString& path) {
  if (translation_.running() || !ConfirmReplacingText()) return;
  OpenFile(path);
}

void DocumentController::OpenDropped(const QString& path) {
  QTimer::singleShot(0, this, [this, path] { OpenAsked(path); });
}

bool DocumentController::OpenFile(const QString& path) {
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
    recent_->ShowMenu();  // one that went is greyed out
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
  const std::string_view opened(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (!LooksLikeText(opened) &&
      platform_.messages->Show(window_,
                               tr("The file \"%1\" does not look like a text: it holds bytes that no text holds "
                                  "(a program or a picture does), and would show as unreadable signs.\r\nOpen it "
                                  "as text all the same?")
                                   .arg(path),
                               app::Title(), MessageKind::WarningQuestionDefaultNo()) != MessageAnswer::Yes)
    return false;
  const std::u32string text = OpenedText(opened, U"\n");
  // A document Parlavo saved comes back into both boxes, and is saved to
  // again without asking; any other text goes to the original box alone (the
  // translation of another text would stand beside it), and is never
  // rewritten in Parlavo's layout unasked.
  const std::optional<SavedTexts> saved = ReadSavedDocument(text, U"\n");
  ReplaceUndoably(ui_.sourceBox, ShownText(saved ? saved->original : text));
  ReplaceUndoably(ui_.translationBox, saved ? ShownText(saved->translation) : QString());
  emit textsReplaced();
  TranslationMade();  // a pair as it was saved, or a text alone
  MarkSaved();
  SetDocument(QFileInfo(path).absoluteFilePath(), saved.has_value());
  return true;
}

bool DocumentController::Save() {
  if (!save_in_place_ || path_.isEmpty()) return SaveAs();
  if (!HasTextToSave() || !ConfirmSavingStale() || !WriteFile(path_)) return false;
  MarkSaved();
  return true;
}

bool DocumentController::SaveAs() {
  if (!HasTextToSave() || !ConfirmSavingStale()) return false;
  file_dialog_.DefaultExt = QStringLiteral("txt");
  file_dialog_.Filter = TextFilter() + QLatin1Char('|');
  file_dialog_.Flags = CommonDialog::kConfirmOverwrite | CommonDialog::kNoValidate;
  if (!path_.isEmpty()) file_dialog_.FileName = path_;
  const std::optional<QString> path = platform_.files->ShowSave(window_, file_dialog_);
  if (!path || !WriteFile(*path)) return false;
  file_dialog_.FileName.clear();
  MarkSaved();
  SetDocument(QFileInfo(*path).absoluteFilePath(), true);
  return true;
}

// A document Open would refuse is not written: the user would lose it
// there. Each character takes a byte at least, so the boxes tell most
// before a name is asked for.
bool DocumentController::HasTextToSave() {
  const qint64 characters = ui_.sourceBox->document()->characterCount() + Translation()->characterCount();
  if (characters > kLargestOpenedFile) return RefuseTooLarge(characters);
  if (!ui_.sourceBox->document()->isEmpty() || !Translation()->isEmpty()) return true;
  platform_.messages->Show(window_, tr("There is no original text or translation to save."), app::Title(),
                           MessageKind::Information());
  return false;
}

bool DocumentController::RefuseTooLarge(qint64 bytes) {
  constexpr qint64 kMegabyte = 1024 * 1024;
  ShowFileError(tr("The document was not saved: it would take more than %1 MB, and Parlavo opens documents of up "
                   "to %2 MB. Save a shorter text, or translate a long one with the batch command parlavo-translate.")
                    .arg(bytes / kMegabyte)
                    .arg(kLargestOpenedFile / kMegabyte));
  return false;
}

bool DocumentController::WriteFile(const QString& path) {
  // Windows-1252 as always where it holds every character; UTF-8, which Open
  // recognises, where it does not ("→", "ő", emoji).
  const std::u32string document = SavedDocument(BoxText(ui_.sourceBox->document()), BoxText(Translation()));
  auto encoded = cp1252::Encode(document);
  if (encoded.unrepresentable) encoded.bytes = utf8::Encode(document);
  if (static_cast<qint64>(encoded.bytes.size()) > kLargestOpenedFile) return RefuseTooLarge(encoded.bytes.size());
  const Status written =
      WriteFileAtomically(path, QByteArray::fromStdString(encoded.bytes), {}, nullptr, platform_.seams);
  if (!written.ok()) {
    ShowFileError(tr("The document was not saved: %1").arg(QString::fromStdString(written.message())));
    return false;
  }
  return true;
}

}  // namespace parlavo
