#pragma once

// The main window's document: the file its texts were read from or saved
// to, whether Save may write there without asking, what the user changed
// since, and the recent files. New, Open, Save and Save As live here; the
// window only wires them to its commands and shows the title.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/main_window/main_window_actions.h"
#include "ui/main_window/main_window_controls.h"
#include "ui/main_window/recent_files.h"
#include "ui/platform/file_dialogs.h"
#include "ui/platform/platform.h"

class QMainWindow;
class QTextDocument;

namespace parlavo {

class TranslationController;

class DocumentController : public QObject {
  Q_OBJECT

 public:
  // `window` shows the title and is where questions show; the rest belongs
  // to it and outlives this.
  DocumentController(QMainWindow* window, const Platform& platform, const MainWindowControls& controls,
                     const MainWindowActions& actions, const TranslationController& translation);

  // Larger files are refused: the boxes would hold them too slowly to be of use.
  static constexpr qint64 kLargestOpenedFile = 32 * 1024 * 1024;

  void New();
  void Open();
  // Opens a file chosen elsewhere (recent files, a drop) after the unsaved-text question.
  void OpenAsked(const QString& path);
  // The questions wait until the drop is over: the program the file came
  // from waits for it to end.
  void OpenDropped(const QString& path);
  // To the current document without asking once Parlavo wrote or read it in
  // its own layout; else as Save As. True when the document was written.
  bool Save();
  bool SaveAs();
  // The boxes were emptied: the window holds no document, and the next Save asks for a name.
  void Forget();

  // New and Open: false when the user keeps the text.
  bool ConfirmReplacingText();
  // During a run, the translation that counts is the one a stop puts back.
  bool HasUnsavedText() const;
  // The original text changed since the translation beside it was made or
  // opened: the translation is greyed, a note says so, and Save asks first.
  bool stale() const;
  // The translation shown belongs to the original text now (a run made it,
  // a swap exchanged the pair).
  void TranslationMade();
  // It no longer does, though the original text stayed (the direction changed).
  void TranslationOutdated();
  // How Save brings a stale translation up to date when asked to: true
  // when it then is.
  void SetTranslateFirst(std::function<bool()> translate) { translate_first_ = std::move(translate); }

  // Whether the user changed the translation shown since it was made or saved.
  bool translationChanged() const { return translation_changed_; }
  // A stop put back the translation shown before the run, as changed as it was.
  void SetTranslationChanged(bool changed);

  const QString& path() const { return path_; }
  const QStringList& recentFiles() const { return recent_->files(); }
  CommonDialog& fileDialog() { return file_dialog_; }
  // Whether the recent files menu has anything to offer.
  bool HasRecentFiles() const { return !recent_->files().isEmpty(); }

 signals:
  // New or Open put other texts in the boxes: the figures shown are not theirs.
  void textsReplaced();

 private:
  bool OpenFile(const QString& path);
  const QTextDocument* Translation() const;
  bool HasTextToSave();
  bool RefuseTooLarge(qint64 bytes);  // says why; false
  // False when the user cancels, or the translation asked for did not come.
  bool ConfirmSavingStale();
  void ShowStale();
  bool WriteFile(const QString& path);
  void SetDocument(const QString& path, bool save_in_place);
  void MarkSaved();
  void ShowState();
  void ShowFileError(const QString& message);

  QMainWindow* window_;
  const Platform& platform_;
  const MainWindowControls& ui_;
  const MainWindowActions& actions_;
  const TranslationController& translation_;
  CommonDialog file_dialog_;
  QString path_;
  bool save_in_place_ = false;  // the document is in Parlavo's layout
  bool source_changed_ = false;
  bool translation_changed_ = false;
  bool stale_ = false;
  bool stale_shown_ = false;
  std::function<bool()> translate_first_;
  RecentFiles* recent_ = nullptr;
};

}  // namespace parlavo
