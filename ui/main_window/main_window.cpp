/*
 * Builds the main window and ties its commands to the controllers that do the work: texts,
 * documents, document translation and the dictionary editor. Load sizes the window and hands the
 * loaded dictionary to the session the controllers share. Leaving, by command or by closing, goes
 * through ConfirmLeaving, which ends the runs before it asks about unsaved work. Undo of a swap is
 * tracked in swap_step_, which the command handlers and the event filter both consult. Size
 * changes pass through ApplyLayout, which can resize the window in turn.
 */
#include "ui/main_window/main_window.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QStringList>

#include "base/file_bytes.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/dictionary_window/dictionary_window.h"
#include "ui/main_window/text_zoom.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/text_box.h"
#include "ui/shared/twips.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {
namespace {

// In twips, 1440 to the inch: about 6.9 by 6.25 inches, frame included.
constexpr float kLoadWidth = 10000, kLoadHeight = 9000;

}  // namespace

// The order of construction matters. The actions come before the controls, whose toolbars take
// them, and the translation controller before the document controller, which holds a reference to
// it. geometry_ reads the settings path from platform_, as the parameter has been moved from by
// then.
MainWindow::MainWindow(Platform platform, QWidget* parent)
    : QMainWindow(parent), platform_(std::move(platform)), geometry_(this, platform_.settings_file) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(app::Title());
  setWindowIcon(QIcon(QStringLiteral(":/icons/book.png")));
  setFont(SansSerif(8.25));
  actions_.Create(this);
  actions_.AddMenus(menuBar());
  // Added to the window itself so that their shortcuts work without depending on a menu or toolbar
  // that shows them.
  addAction(actions_.translate);
  addAction(actions_.stop);
  ui_.Create(this, layout_, actions_.ToolbarActions(), actions_.TranslationToolbarActions());
  setAcceptDrops(true);
  ui_.client->installEventFilter(this);
  // Tooltip events of a scrolling text box arrive at its viewport, not at the box, so the filter
  // for them goes there.
  ui_.translationBox->viewport()->installEventFilter(this);
  translation_ = new TranslationController(this, platform_, ui_, dictionary_session_);
  documents_ = new DocumentController(this, platform_, ui_, actions_, *translation_);
  document_translation_ = new DocumentTranslation(this, platform_, ui_, dictionary_session_);
  dictionary_editor_ = new DictionaryEditor(
      platform_, [this](const QString& pending) { return SaveUpdate(pending); }, this);
  ConnectCommands();
  // After ConnectCommands, so that a remembered choice differing from the default fires `toggled`
  // with the handlers in place: marks and translating as you type then follow the restored state.
  RememberChoices();
  new TextZoom({ui_.sourceBox, ui_.translationBox}, actions_.largerText, actions_.smallerText, actions_.designedText,
               platform_.settings_file, this);
}

// As the window first starts (punctuation removed, phrases used); then as
// the user last left them.
void MainWindow::RememberChoices() {
  // Without a settings file the choices keep their defaults and changes to them are not stored.
  if (platform_.settings_file.isEmpty()) return;
  const std::pair<QAction*, QString> choices[] = {
      {actions_.keepPunctuation, QStringLiteral("translation/keepPunctuation")},
      {actions_.usePhrases, QStringLiteral("translation/usePhrases")},
      {actions_.wordByWord, QStringLiteral("translation/wordByWord")},
      {actions_.markGuesses, QStringLiteral("view/markGuesses")},
      {actions_.asYouType, QStringLiteral("translation/asYouType")}};
  for (const auto& [action, key] : choices) {
    // The action's present state is the fallback, so a key not yet in the file leaves the default
    // as it is.
    action->setChecked(
        QSettings(platform_.settings_file, QSettings::IniFormat).value(key, action->isChecked()).toBool());
    // Connected only after the stored value is set, so restoring a choice does not write it back.
    connect(action, &QAction::toggled, this, [this, name = key](bool checked) {  // clang 14 captures no binding
      QSettings(platform_.settings_file, QSettings::IniFormat).setValue(name, checked);
    });
  }
}

void MainWindow::ConnectCommands() {
  const MainWindowActions& a = actions_;
  connect(a.newDocument, &QAction::triggered, documents_, &DocumentController::New);
  connect(a.open, &QAction::triggered, documents_, &DocumentController::Open);
  connect(a.save, &QAction::triggered, documents_, &DocumentController::Save);
  connect(a.saveAs, &QAction::triggered, documents_, &DocumentController::SaveAs);
  connect(a.exit, &QAction::triggered, this, &MainWindow::ExitCommand);
  connect(a.undo, &QAction::triggered, this, [this] {
    // A swap that can be undone takes precedence; only when UndoSwap returns false does the
    // command reach the box with the focus.
    if (UndoSwap(false)) return;
    if (QPlainTextEdit* box = FocusedTextBox()) box->undo();
  });
  connect(a.redo, &QAction::triggered, this, [this] {
    if (UndoSwap(true)) return;
    if (QPlainTextEdit* box = FocusedTextBox()) box->redo();
  });
  connect(a.cut, &QAction::triggered, this, &MainWindow::CutToClipboard);
  connect(a.copy, &QAction::triggered, this, &MainWindow::CopyToClipboard);
  connect(a.paste, &QAction::triggered, this, &MainWindow::PasteFromClipboard);
  connect(a.selectAll, &QAction::triggered, this, [] {
    if (QPlainTextEdit* box = FocusedTextBox()) box->selectAll();
  });
  connect(a.copyTranslation, &QAction::triggered, this, &MainWindow::CopyTranslation);
  connect(a.swap, &QAction::triggered, this, &MainWindow::SwapTexts);
  connect(a.dictionary, &QAction::triggered, this, &MainWindow::ShowDictionaryWindow);
  connect(a.otherSenses, &QAction::triggered, this, &MainWindow::ShowOtherSenses);
  ui_.translationBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui_.translationBox, &QWidget::customContextMenuRequested, this, &MainWindow::ShowTranslationMenu);
  connect(this, &MainWindow::dictionaryChanged, this, [this] {
    if (dictionary_window_ && dictionary_window_->isVisible()) dictionary_window_->Refresh();
  });
  connect(a.help, &QAction::triggered, this, &MainWindow::helpRequested);
  connect(a.about, &QAction::triggered, this, &MainWindow::aboutRequested);
  // Going through the button makes the command obey its state: click() does nothing on a disabled
  // button.
  connect(a.translate, &QAction::triggered, ui_.translateButton, &QPushButton::click);
  connect(ui_.translateButton, &QPushButton::clicked, this, &MainWindow::Translate);
  connect(ui_.clearButton, &QPushButton::clicked, this, &MainWindow::Clear);
  // One Stop command serves both kinds of run; DocumentTranslation ignores it when it has none
  // going.
  connect(a.stop, &QAction::triggered, translation_, &TranslationController::Stop);
  connect(a.stop, &QAction::triggered, document_translation_, &DocumentTranslation::Stop);
  connect(a.translateDocument, &QAction::triggered, this, &MainWindow::TranslateDocument);
  connect(document_translation_, &DocumentTranslation::runningChanged, this, &MainWindow::ShowRunning);
  connect(translation_, &TranslationController::runningChanged, this, &MainWindow::ShowRunning);
  // Slots run in the order they were connected, so the document controller has updated its state
  // before translationFinished goes out. The same holds for `completed` below.
  connect(translation_, &TranslationController::putBack, documents_, &DocumentController::SetTranslationChanged);
  connect(translation_, &TranslationController::putBack, this, &MainWindow::translationFinished);
  connect(translation_, &TranslationController::completed, documents_, &DocumentController::TranslationMade);
  connect(translation_, &TranslationController::completed, this, &MainWindow::translationFinished);
  documents_->SetTranslateFirst([this] { return TranslateAndWait(); });
  connect(translation_, &TranslationController::dictionaryChanged, this, &MainWindow::dictionaryChanged);
  connect(documents_, &DocumentController::textsReplaced, this, [this] {
    translation_->ClearFigures();
    ui_.progressBar->hide();
  });
  connect(ui_.improveButton, &QPushButton::clicked, dictionary_editor_, &DictionaryEditor::Show);
  connect(a.improveDictionary, &QAction::triggered, dictionary_editor_, &DictionaryEditor::Show);
  connect(a.markGuesses, &QAction::toggled, translation_->marks(), &TranslationMarks::SetShown);
  connect(a.asYouType, &QAction::toggled, this,
          [this](bool on) { translation_->SetAsYouType(on, [this] { return CurrentChoices(); }); });
  // Any later change ends what Undo of a swap would put back.
  for (QPlainTextEdit* box :
       {static_cast<QPlainTextEdit*>(ui_.sourceBox), static_cast<QPlainTextEdit*>(ui_.translationBox)}) {
    // Setting either text clears the step, so a swap has to set swap_step_ after it has changed
    // the boxes, or the value is lost.
    connect(box, &QPlainTextEdit::textChanged, this, [this] { swap_step_ = SwapStep::None; });
    box->installEventFilter(this);
  }
  // Listening to one button covers both directions, since `toggled` fires when it is switched on
  // and when it is switched off.
  connect(ui_.spanishToEnglish, &QRadioButton::toggled, this, [this] { swap_step_ = SwapStep::None; });
  // Translating as the user types, the other direction translates the text
  // again at once; a translation that is not (the user's own, or a long
  // text's) is stale, as after typing.
  connect(ui_.spanishToEnglish, &QRadioButton::toggled, this, [this] {
    // The tests run left to right: a swap sets the direction itself and must not start a
    // translation, and with as-you-type off nothing happens here. Otherwise a new translation is
    // tried, and only if that returns false is the old one marked outdated.
    if (!swapping_ && actions_.asYouType->isChecked() && !translation_->TranslateAgainQuietly())
      documents_->TranslationOutdated();
  });
}

bool MainWindow::Load(DictionarySession::Loaded loaded) {
  geometry_.SetOuterSizeTwips(kLoadWidth, 0);
  geometry_.SetOuterSizeTwips(kLoadWidth, kLoadHeight);
  geometry_.FitToScreen();
  CentreOnScreen(this);
  // Comes after sizing and centring, so that those serve as the default and a remembered place can
  // replace them. All of it precedes the status check: the window has its size even when the
  // dictionary failed to load.
  geometry_.Restore();
  ui_.translateButton->setFocus();

  if (!loaded.status.ok()) {
    ShowLoadFailure(loaded.status);
    return false;
  }
  // What the window goes on without, said once: phrases or word classes
  // that could not be read, letters a UTF-8 dictionary lost in the store.
  QStringList notes;
  // Unlike a failed dictionary, this does not fail the load: the message joins the notes and the
  // window opens.
  if (!loaded.phrases.ok())
    notes << tr("%1 Translations go on without them.").arg(QString::fromStdString(loaded.phrases.message()));
  // `lost` refers into loaded.session, so it must be read before the session is moved away below.
  if (const LostLetters& lost = loaded.session.dictionary().lost_letters(); lost.lines > 0)
    notes << tr("Lines of the dictionary that hold characters beyond Windows-1252, kept as \"?\": %1 (the first is "
                "line %2).")
                 .arg(lost.lines)
                 .arg(lost.first_line);
  if (!notes.isEmpty()) ui_.statusBar->showMessage(notes.join(QLatin1Char(' ')));
  dictionary_session_.Take(std::move(loaded.session));  // the next start reads its image
  return true;
}

void MainWindow::SetBusy(bool busy) { setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor); }

void MainWindow::ExitCommand() {
  if (!ConfirmLeaving()) return;
  // ConfirmLeaving stopped the runs already, but saving from its question can translate a stale
  // text first, and events are handled while a dialog is up. Stopping again makes sure no run is
  // left when exitRequested goes out.
  translation_->Abandon();
  document_translation_->Abandon();
  emit exitRequested();
}

// A run going on stops first: the question is about the translation shown
// before it, which must not change while the question is up.
bool MainWindow::ConfirmLeaving() {
  translation_->Abandon();
  document_translation_->Abandon();
  const bool texts = documents_->HasUnsavedText();
  const bool pairs = dictionary_editor_->HasPendingPairs();
  if (!texts && !pairs) return true;
  // Both kinds of unsaved work share one question, so a single answer settles both.
  const QString prompt =
      texts && pairs ? tr("Your text has not been saved, and the new word pairs have not been added to the "
                          "dictionary.\r\nSave them before leaving?")
      : texts        ? tr("Your text has not been saved.\r\nSave it before leaving?")
                     : tr("The new word pairs have not been added to the dictionary.\r\nAdd them before leaving?");
  switch (platform_.messages->Show(this, prompt, app::Title(), MessageKind::SaveDiscardCancel())) {
    case MessageAnswer::Yes:
      // The texts are saved first. If that is cancelled or fails, the window stays and the pairs
      // remain pending, unwritten; if the pairs then cannot be written, the window stays as well.
      if (texts && !documents_->Save()) return false;
      return !pairs || dictionary_editor_->WritePendingPairs();
    case MessageAnswer::No:
      return true;
    // Cancel, or any answer other than Yes and No, keeps the window open.
    default:
      return false;
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!ConfirmLeaving()) {
    // An ignored close event leaves the window open, with its texts and pending pairs untouched.
    event->ignore();
    return;
  }
  translation_->Abandon();
  document_translation_->Abandon();
  dictionary_editor_->CloseWindow();  // pending pairs were written or discarded just now
  emit unloading();
  QMainWindow::closeEvent(event);
}

// Controls that ignore a double-click pass it on to the client area, so the
// place decides, not the receiver.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A box's own Undo key would undo its half of a swap alone.
  if ((watched == ui_.sourceBox || watched == ui_.translationBox) && swap_step_ != SwapStep::None &&
      (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
    // The cast holds because both event types tested above are delivered as QKeyEvent.
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo), redo = key->matches(QKeySequence::Redo);
    if ((undo && swap_step_ == SwapStep::Undo) || (redo && swap_step_ == SwapStep::Redo)) {
      // Qt offers a key as ShortcutOverride before it tries shortcuts. Accepting that makes the
      // key arrive as a KeyPress instead of triggering the Undo action, and acting only on the
      // KeyPress keeps one keystroke from undoing the swap twice.
      if (event->type() == QEvent::KeyPress) UndoSwap(redo);
      event->accept();
      return true;
    }
  }
  if (watched == ui_.translationBox->viewport() && event->type() == QEvent::ToolTip) {
    ShowMarkTip(static_cast<QHelpEvent*>(event));
    return true;
  }
  if (watched == ui_.client && event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // childAt gives null where no control lies under the pointer, so a double-click passed on by a
    // label, say, is not taken for the bare surface. The event still goes on to the base class.
    if (!ui_.client->childAt(mouse->position().toPoint())) emit bareSurfaceDoubleClicked();
  }
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // After the base class, so that the move or resize has been handled before the geometry is
  // corrected for the frame.
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) geometry_.CorrectForFrame();
  return handled;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window system's frame may not be known until the window is shown, so the correction and
  // the layout, which works from the outer size, are done again here.
  geometry_.CorrectForFrame();
  ApplyLayout();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ApplyLayout();
  geometry_.Changed();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  geometry_.Changed();
}

// Writes a change of geometry still waiting to be saved, while the window it describes still
// exists.
MainWindow::~MainWindow() { geometry_.SaveIfPending(); }

void MainWindow::ApplyLayout() {
  const Twips twips = Twips::For(this);
  const QRect outer = frameGeometry();
  // Works on the outer size in twips and takes the previous layout as its starting point, so
  // layout_ carries state from one pass to the next.
  const LayoutResult result = LayoutWindow(twips.FromPixels(outer.width()), twips.FromPixels(outer.height()), layout_);
  layout_ = result.layout;
  ui_.Apply(layout_);
  if (result.new_height) {
    const QSize frame = frameGeometry().size() - size();
    // new_height is an outer height but resize() takes the size without the frame. At 15 twips a
    // pixel, 9000 twips are 600 pixels; with a frame 30 pixels high the window is resized to 570.
    // A changed size brings another resizeEvent and so another pass through here, which ends when
    // no new height is asked for or the size stays the same.
    resize(width(), twips.ToPixels(*result.new_height) - frame.height());
  }
}

}  // namespace parlavo
