#pragma once

// The main window. It owns the Dictionary; the engine does the work and this window only feeds it the source box's text
// and shows what comes back. Its controls and their places live in
// MainWindowControls, its commands in MainWindowActions; messages go
// through the Platform so tests can answer them.
#include <QMainWindow>
#include <thread>

#include "dictionary/dictionary.h"
#include "engine/direction.h"
#include "ui/main_window/main_window_actions.h"
#include "ui/main_window/main_window_controls.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/platform/platform.h"

namespace parlavo {

class DictionaryEditor;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Platform platform, QWidget* parent = nullptr);

  // Sizes the window and reads the dictionary from the working directory.
  // On failure the reason has been shown and the window must not be shown.
  bool Load();

  void Translate();
  void Clear();

  // Larger files are refused: the boxes would hold them too slowly to be of use.
  static constexpr qint64 kLargestOpenedFile = 32 * 1024 * 1024;

  void NewDocument();
  void OpenDocument();
  bool SaveDocument();  // true when the document was written
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  CommonDialog& fileDialog() { return fileDialog_; }

  // Writes the pending dictionary lines at the top of `index` and reloads it.
  // On failure `index` is as it was and the reason has been shown.
  bool SaveUpdate(const QString& pending_block, int increase);
  DictionaryEditor* dictionaryEditor() const { return dictionary_editor_; }

  Dictionary& dictionary() { return dictionary_; }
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

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectCommands();
  void SetOuterSizeTwips(float width, float height);
  void FitToScreen();
  void CorrectForFrame();
  void ApplyLayout();
  void ShowLoadFailure(const Status& load);

  // The translation (main_window_translation.cpp).
  bool ConfirmLargeText(std::size_t length);
  void RunTranslation(const QString& source, std::size_t length, Direction direction);
  void ShowProgress(std::size_t chars_done, std::size_t length);
  void ShowCompletion(const QString& translation, std::size_t words, std::size_t unknown);
  void ClearFigures();
  void SetBusy(bool busy);

  // The documents (document_commands.cpp).
  bool SaveDocumentFile();
  void ShowFileError(const QString& message);
  // File > Exit and the close box: work not saved yet is saved, discarded or
  // kept (the program then stays) as the user answers; false to stay.
  void ExitCommand();
  bool ConfirmLeaving();
  bool HasUnsavedText() const;
  void MarkSaved(bool source, bool translation);

  Platform platform_;
  CommonDialog fileDialog_;
  Dictionary dictionary_;
  double start_time_ = 0;
  bool running_ = false;
  qint64 drawn_progress_ = -1;  // the bar's drawn length when last set
  MainWindowLayout layout_ = InitialMainWindowLayout();
  QSize wanted_outer_size_;  // pixels; corrected once the frame is known
  bool frame_corrected_ = false;
  bool source_changed_ = false;
  bool translation_changed_ = false;

  MainWindowActions actions_;
  MainWindowControls ui_;
  DictionaryEditor* dictionary_editor_ = nullptr;
  std::jthread image_writer_;  // joined when the window goes
};

}  // namespace parlavo
