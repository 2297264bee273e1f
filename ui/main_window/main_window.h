#pragma once

// The main window: wiring and event overrides. Its dictionary lives in a
// DictionarySession, its runs in a TranslationController, its document in a
// DocumentController, its size and place in WindowGeometry; its controls
// and their places in MainWindowControls, its commands in
// MainWindowActions. Messages go through the Platform so tests can answer them.
#include <QMainWindow>
#include <optional>

#include "dictionary/dictionary.h"
#include "dictionary/direction.h"
#include "session/translation_facts.h"
#include "ui/main_window/dictionary_session.h"
#include "ui/main_window/document_controller.h"
#include "ui/main_window/document_translation.h"
#include "ui/main_window/main_window_actions.h"
#include "ui/main_window/main_window_controls.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/main_window/translation_controller.h"
#include "ui/main_window/window_geometry.h"
#include "ui/platform/index_file_update.h"
#include "ui/platform/platform.h"

class QHelpEvent;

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
  bool translating() const { return translation_->running(); }
  // File > Translate Document: asks for the document and where its
  // translation goes, then translates it on a thread of the pool.
  void TranslateDocument();
  bool translatingDocument() const { return document_translation_->running(); }
  // Esc: the run stops and the translation shown before it comes back.
  void StopTranslation() { translation_->Stop(); }
  // Empties both boxes and the figures; the window then holds no document.
  void Clear();

  void NewDocument() { documents_->New(); }
  void OpenDocument() { documents_->Open(); }
  // Opens a file chosen elsewhere (recent files, a drop) after the unsaved-text question.
  void OpenFileAsked(const QString& path) { documents_->OpenAsked(path); }
  bool SaveDocument() { return documents_->Save(); }
  bool SaveDocumentAs() { return documents_->SaveAs(); }
  // The file the texts were read from or saved to last; empty: none.
  const QString& documentPath() const { return documents_->path(); }
  QStringList recentFiles() const { return documents_->recentFiles(); }
  void CopyTranslation();
  // Exchanges the boxes' texts and the direction; Undo puts both back at once.
  void SwapTexts();
  // The dictionary's other translations of the word at the translation
  // box's cursor, in a menu there (other_senses.cpp).
  void ShowOtherSenses();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  CommonDialog& fileDialog() { return documents_->fileDialog(); }

  // Rewrites `index` through the locked update and takes the dictionary
  // written; nothing is shown. `reload` fails when the file was written but
  // could not be read again.
  struct IndexChange {
    Status status = Status::Ok();
    Status reload = Status::Ok();
  };
  IndexChange ChangeIndex(IndexRewrite rewrite);
  // `index` as it is on disk now, when it changed: another writer's lines.
  void ReadIndexAgain();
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
  RunChoices CurrentChoices() const;
  // Translates and waits for the run (Save of a stale translation): true
  // when the translation then belongs to the text.
  bool TranslateAndWait();
  // What cannot change under a run is disabled while it lasts; menus, the
  // translation box and the close box still answer.
  void ShowRunning(bool running);
  void SetBusy(bool busy);

  Direction CurrentDirection() const;
  void ShowTranslationMenu(const QPoint& at);
  // A marked word of the translation (marked_words.cpp): its source word as
  // looked up, its translation, and for a guess how it was reached.
  struct MarkedWord {
    QString source, translation;
    TextMark::Kind kind;
    QString how;
    Direction direction;  // the run's
  };
  std::optional<MarkedWord> MarkedWordAt(int position) const;
  // The source word of the word at `position` (UTF-16) of `shown`, the
  // translation without its padding, as the run that made it read it, and
  // the run's direction (other_senses.cpp).
  struct TracedWord {
    ShownPlace shown;
    Direction direction = Direction::SpanishToEnglish;
  };
  TracedWord TraceTranslatedWord(const QString& shown, int position) const;
  void ShowMarkTip(const QHelpEvent* help);
  void AddToDictionary(const MarkedWord& word);
  void ReplaceTranslated(qsizetype begin, qsizetype end, const QString& text);
  bool AlwaysUseLine(Direction direction, int line);

  // File > Exit and the close box: work not saved yet is saved, discarded or
  // kept (the program then stays) as the user answers; false to stay.
  void ExitCommand();
  bool ConfirmLeaving();

  Platform platform_;
  WindowGeometry geometry_;
  DictionarySession dictionary_session_;
  MainWindowLayout layout_ = InitialMainWindowLayout();
  // The swap is the last change of both boxes: Undo (or Redo) acts on both.
  enum class SwapStep { None, Undo, Redo } swap_step_ = SwapStep::None;
  bool swapping_ = false;  // the direction changes with the texts: nothing is translated again
  bool UndoSwap(bool redo);
  void FlipDirection();
  void FlipWithTexts();

  MainWindowActions actions_;
  MainWindowControls ui_;
  TranslationController* translation_ = nullptr;
  DocumentController* documents_ = nullptr;
  DocumentTranslation* document_translation_ = nullptr;
  DictionaryEditor* dictionary_editor_ = nullptr;
  DictionaryWindow* dictionary_window_ = nullptr;  // made at its first opening
};

}  // namespace parlavo
