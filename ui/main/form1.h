#pragma once

// The main window. It owns the Dictionary and the TranslationRun; the
// engine does the work and this window only feeds it the left box's text and
// shows what comes back. Geometry comes from LayoutWindow (pure, in twips);
// messages go through the Platform so tests can answer them.
#include <QMainWindow>

#include "dictionary/dictionary.h"
#include "engine/translation_run.h"
#include "ui/main/main_window_layout.h"
#include "ui/platform/platform.h"

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolBar;

namespace parlavo {

class DictionaryEditor;

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form1(Platform platform, QWidget* parent = nullptr);

  // Sizes the window and reads the dictionary from the working directory.
  // On failure the reason has been shown and the window must not be shown.
  bool Form_Load();

  void cmdTranslate_Click();
  void Clear();

  // Larger files are refused: the boxes would hold them too slowly to be of use.
  static constexpr qint64 kLargestOpenedFile = 32 * 1024 * 1024;

  void NewDocument();
  void OpenDocument();
  bool SaveDocument();  // true when the document was written
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  CommonDialog& CommonDialog1() { return CommonDialog1_; }

  // Writes the pending dictionary lines at the top of `index` and reloads it.
  // On failure `index` is as it was and the reason has been shown.
  bool SaveUpdate(const QString& pending_block, int increase);
  DictionaryEditor* dictionaryEditor() const { return dictionary_editor_; }

  Dictionary& dictionary() { return dictionary_; }
  const TranslationRun& run() const { return run_; }
  const MainWindowLayout& layout() const { return layout_; }

  // The text of a box as the engine sees it (CR LF line breaks), and back.
  static std::u32string BoxText(const QPlainTextEdit* box);
  // Keep makes the change one undoable edit of the box.
  enum class Undo { Drop, Keep };
  static void SetBoxText(QPlainTextEdit* box, std::u32string_view text, Undo undo = Undo::Drop);
  static void ReplaceUndoably(QPlainTextEdit* box, const QString& text);

 signals:
  // Requests served by other windows and commands.
  void newRequested();
  void openRequested();
  void saveRequested();
  void exitRequested();
  void cutRequested();
  void copyRequested();
  void pasteRequested();
  void helpRequested();
  void aboutRequested();
  void improveDictionaryRequested();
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
  void CreateMenus();
  void CreateControls();
  void CreateToolbar();
  void SetOuterSizeTwips(float width, float height);
  void FitToScreen();
  static QPlainTextEdit* FocusedBox();  // the text box that has the focus, if any
  void UndoInBox();
  void RedoInBox();
  void SelectAllInBox();
  void CorrectForFrame();
  void ApplyLayout();
  void RunTranslation();
  void ShowProgress(std::size_t chars_done, std::size_t length);
  void ShowCompletion();
  void SetBusy(bool busy);

  bool SaveDocumentFile();
  void ShowFileError(const QString& message);
  // File > Exit and the close box: work not saved yet is saved, discarded or
  // kept (the program then stays) as the user answers; false to stay.
  void ExitCommand();
  bool ConfirmLeaving();
  bool HasUnsavedText() const;
  void MarkSaved(bool source, bool translation);

  Platform platform_;
  CommonDialog CommonDialog1_;
  Dictionary dictionary_;
  TranslationRun run_;
  double start_time_ = 0;
  bool running_ = false;
  qint64 drawn_progress_ = -1;  // the bar's drawn length when last set
  MainWindowLayout layout_ = InitialMainWindowLayout();
  QSize wanted_outer_size_;  // pixels; corrected once the frame is known
  bool frame_corrected_ = false;

  DictionaryEditor* dictionary_editor_ = nullptr;
  bool source_changed_ = false;
  bool translation_changed_ = false;
  QWidget* client_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLabel* Label2_ = nullptr;
  QPlainTextEdit* sptext_ = nullptr;
  QPlainTextEdit* entext_ = nullptr;
  QToolBar* Toolbar1_ = nullptr;
  QPushButton* cmdImp_ = nullptr;
  QGroupBox* Frame1_ = nullptr;
  QGroupBox* Frame2_ = nullptr;
  QGroupBox* Frame3_ = nullptr;
  QGroupBox* Frame4_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  QLabel* Label3_ = nullptr;
  QLabel* Label4_ = nullptr;
  QLabel* Label5_ = nullptr;
  QProgressBar* ProgressBar1_ = nullptr;
  QPushButton* cmdTranslate_ = nullptr;
  QPushButton* cmdClear_ = nullptr;
  QStatusBar* StatusBar1_ = nullptr;
};

}  // namespace parlavo
