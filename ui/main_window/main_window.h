#pragma once

// The main window. It owns the Dictionary; the engine does the work and this window only feeds it the source box's text
// and shows what comes back. Its controls and their places live in
// MainWindowControls, its commands in MainWindowActions; messages go
// through the Platform so tests can answer them.
#include <QFutureWatcher>
#include <QMainWindow>
#include <QTextDocument>

#include "dictionary/dictionary.h"
#include "dictionary/direction.h"
#include "ui/main_window/dictionary_session.h"
#include "ui/main_window/main_window_actions.h"
#include "ui/main_window/main_window_controls.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/main_window/run_estimate.h"
#include "ui/main_window/translation_task.h"
#include "ui/main_window/window_geometry.h"
#include "ui/platform/index_file_update.h"
#include "ui/platform/platform.h"

namespace parlavo {

class DictionaryEditor;
class DictionaryWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Platform platform, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Sizes the window and takes the dictionary loaded (on any thread, so
  // that the start-up screen can wait for it). On failure the reason has
  // been shown and the window must not be shown. Without an argument, it
  // loads the dictionary first.
  bool Load(DictionarySession::Loaded loaded);
  bool Load() { return Load(DictionarySession::Load(platform_.dictionary_cache, platform_.installed_data)); }

  // Starts a translation of the source box on a thread of the pool; its
  // result is shown when it completes, and translationFinished follows.
  void Translate();
  bool translating() const { return running_; }
  // Esc: the run stops and the translation shown before it comes back.
  void StopTranslation();
  void Clear();

  // Larger files are refused: the boxes would hold them too slowly to be of use.
  static constexpr qint64 kLargestOpenedFile = 32 * 1024 * 1024;

  void NewDocument();
  void OpenDocument();
  // Opens a file chosen elsewhere (recent files, a drop) after the unsaved-text question.
  void OpenFileAsked(const QString& path);
  // To the current document without asking once Parlavo wrote or read it in
  // its own layout; else as Save As. True when the document was written.
  bool SaveDocument();
  bool SaveDocumentAs();
  // The file the texts were read from or saved to last; empty: none.
  const QString& documentPath() const { return document_path_; }
  QStringList recentFiles() const { return recent_files_; }
  void CopyTranslation();
  // Exchanges the boxes' texts and the direction; Undo puts both back at once.
  void SwapTexts();
  // The dictionary's other translations of the word at the translation
  // box's cursor, in a menu there (other_senses.cpp).
  void ShowOtherSenses();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  CommonDialog& fileDialog() { return fileDialog_; }

  // Rewrites `index` through the locked update and takes the dictionary
  // written; nothing is shown. `reload` fails when the file was written but
  // could not be read again.
  struct IndexChange {
    Status status = Status::Ok();
    Status reload = Status::Ok();
  };
  IndexChange ChangeIndex(IndexRewrite rewrite);
  // Writes the pending dictionary lines at the top of `index` and reloads it.
  // On failure `index` is as it was and the reason has been shown.
  bool SaveUpdate(const QString& pending_block);
  DictionaryEditor* dictionaryEditor() const { return dictionary_editor_; }
  // Opens the dictionary window, or brings it to the front.
  void ShowDictionaryWindow();
  DictionaryWindow* dictionaryWindow() const { return dictionary_window_; }

  const Dictionary& dictionary() const { return dictionary_session_.session().dictionary(); }
  const MainWindowLayout& layout() const { return layout_; }

 signals:
  // Requests served by the program's other windows.
  void exitRequested();
  void helpRequested();
  void aboutRequested();
  // The window is closing (after the Improve Dictionary dialog was closed).
  void unloading();
  // A double-click on the client area where no control lies.
  void bareSurfaceDoubleClicked();
  // A translation completed or was stopped.
  void translationFinished();
  // Another dictionary is in use: changed here or on disk.
  void dictionaryChanged();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectCommands();
  void RememberChoices();
  void ApplyLayout();
  void ShowLoadFailure(const Status& load);

  // The translation (main_window_translation.cpp).
  bool ConfirmLargeText(std::size_t run_length);
  RunChoices CurrentChoices() const;
  void SetRunning(bool running);
  void ShowProgress(int steps_done);
  void FinishTranslation();
  void ShowCompletion(const TranslationResult& result);
  // Stops a run and waits for its thread, before the window goes.
  void AbandonTranslation();
  void DropBeforeRun();
  void ClearFigures();
  void SetBusy(bool busy);
  // After a run: what it loaded again first, when `index` or `phrases`
  // changed on disk (another window or an editor saved them); an `index`
  // that cannot be read keeps the dictionary in use, and says so once.
  void TakeReloaded(TranslationResult& result);

  Direction CurrentDirection() const;
  void ShowTranslationMenu(const QPoint& at);
  void ReplaceTranslated(qsizetype begin, qsizetype end, const QString& text);
  bool AlwaysUseLine(int line);

  // The documents (document_commands.cpp).
  bool OpenFile(const QString& path);
  bool HasTextToSave();
  bool SaveDocumentFile(const QString& path);
  void SetDocument(const QString& path, bool save_in_place);
  void ShowDocumentState();
  void ReadRecentFiles();
  void RememberRecentFile(const QString& path);
  void ShowRecentFiles();
  void OpenDroppedFile(const QString& path);  // from the window or either box
  void ShowFileError(const QString& message);
  // File > Exit and the close box: work not saved yet is saved, discarded or
  // kept (the program then stays) as the user answers; false to stay.
  void ExitCommand();
  bool ConfirmLeaving();
  bool HasUnsavedText() const;
  // New and Open: false when the user keeps the text.
  bool ConfirmReplacingText();
  void MarkSaved(bool source, bool translation);

  Platform platform_;
  WindowGeometry geometry_;
  CommonDialog fileDialog_;
  DictionarySession dictionary_session_;
  unsigned run_started_from_ = 0;  // the dictionary's generation when the run began
  double start_time_ = 0;
  std::size_t run_length_ = 0;  // of the run going on or last started, as a run counts it
  RunEstimate run_estimate_;
  bool running_ = false;
  QFutureWatcher<TranslationResult>* run_ = nullptr;
  // What a stopped run puts back: the translation box's document, set
  // aside as it was, and the figures.
  struct BeforeRun {
    QTextDocument* translation = nullptr;  // a child of the translation box
    QString words, accuracy, time;
    bool translation_changed = false;
  } before_run_;
  MainWindowLayout layout_ = InitialMainWindowLayout();
  bool source_changed_ = false;
  bool translation_changed_ = false;
  QString document_path_;
  bool save_in_place_ = false;  // the document is in Parlavo's layout
  QStringList recent_files_;    // newest first
  // The swap is the last change of both boxes: Undo (or Redo) acts on both.
  enum class SwapStep { None, Undo, Redo } swap_step_ = SwapStep::None;
  bool UndoSwap(bool redo);
  void FlipDirection();

  MainWindowActions actions_;
  MainWindowControls ui_;
  DictionaryEditor* dictionary_editor_ = nullptr;
  DictionaryWindow* dictionary_window_ = nullptr;  // made at its first opening
};

}  // namespace parlavo
