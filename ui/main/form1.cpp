/*
 * Builds the main translation window and runs its commands, from loading the dictionary to showing
 * a finished translation. Menu items, toolbar buttons and push buttons feed the same signals and
 * methods, so a command behaves alike wherever it starts. A translation goes from the source box
 * through run_ and dictionary_ into the translation box, with running_ holding off a close
 * meanwhile. Geometry is kept in twips in layout_, which is recomputed from the outer window size
 * at each show and resize. Form_Load has to succeed before translating, since it fills
 * dictionary_.
 */
#include "ui/main/form1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "engine/statistics.h"
#include "text/cp1252.h"
#include "ui/dictionary_editor/form2.h"
#include "ui/platform/index_file_update.h"
#include "ui/app_facts.h"
#include "ui/shared/text_box.h"
#include "ui/shared/twips.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {
namespace {

// Outer size in twips, frame included. At 15 twips to the pixel this is about 667 by 600 pixels.
constexpr float kLoadWidth = 10000, kLoadHeight = 9000;
// Counted in characters of the converted source plus the run's padding; reaching this number
// already triggers the question in cmdTranslate_Click.
constexpr std::size_t kLargeText = 5000;

}  // namespace

// The platform parameter is empty once it has been moved into platform_, so the body must use the
// member. The dictionary editor is created here, not on first use, because ConfirmLeaving and
// closeEvent dereference it without a null check.
Form1::Form1(Platform platform, QWidget* parent) : QMainWindow(parent), platform_(std::move(platform)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(app::kTitle));
  setWindowIcon(QIcon(QStringLiteral(":/icons/book.png")));
  setFont(SansSerif(8.25));
  CreateMenus();
  CreateControls();
  dictionary_editor_ = new DictionaryEditor(
      platform_, [this](const QString& pending, int increase) { return SaveUpdate(pending, increase); }, this);
  // The window listens to its own request signals. Menus and toolbar emit the signal and need not
  // know which method carries it out.
  connect(this, &Form1::improveDictionaryRequested, dictionary_editor_, &DictionaryEditor::Show);
  connect(this, &Form1::newRequested, this, &Form1::NewDocument);
  connect(this, &Form1::openRequested, this, &Form1::OpenDocument);
  connect(this, &Form1::saveRequested, this, &Form1::SaveDocument);
  connect(this, &Form1::cutRequested, this, &Form1::CutToClipboard);
  connect(this, &Form1::copyRequested, this, &Form1::CopyToClipboard);
  connect(this, &Form1::pasteRequested, this, &Form1::PasteFromClipboard);
}

// Asks first and then merely announces the wish to exit; the window itself is not closed here.
void Form1::ExitCommand() {
  if (ConfirmLeaving()) emit exitRequested();
}

// Returns true when the window may go: nothing was pending, everything pending was saved, or the
// user chose to discard it. The prompt names just what is at stake, so text alone, pairs alone and
// both together have different wordings.
bool Form1::ConfirmLeaving() {
  const bool texts = HasUnsavedText();
  const bool pairs = dictionary_editor_->HasPendingPairs();
  if (!texts && !pairs) return true;
  const QString prompt =
      texts && pairs ? tr("Your text has not been saved, and the new word pairs have not been added to the "
                          "dictionary.\r\nSave them before leaving?")
      : texts        ? tr("Your text has not been saved.\r\nSave it before leaving?")
                     : tr("The new word pairs have not been added to the dictionary.\r\nAdd them before leaving?");
  switch (platform_.messages->Show(this, prompt, QStringLiteral("Parlavo"), MessageBoxes::kSaveDiscardCancel)) {
    case MessageAnswer::Yes:
      // The text is saved before the pairs are written. If that save fails or is abandoned,
      // leaving is called off and the pairs stay pending.
      if (texts && !SaveDocument()) return false;
      return !pairs || dictionary_editor_->WritePendingPairs();
    case MessageAnswer::No:
      return true;
    // Cancel, and any answer other than Yes or No, keeps the window open with nothing saved or
    // discarded.
    default:
      return false;
  }
}

void Form1::closeEvent(QCloseEvent* event) {
  // running_ is tested first, so a close that arrives during a translation is refused without
  // showing the prompt.
  if (running_ || !ConfirmLeaving()) {  // a translation repainting its progress is not interrupted
    event->ignore();
    return;
  }
  dictionary_editor_->CloseWindow();  // pending pairs were written or discarded just now
  emit unloading();
  QMainWindow::closeEvent(event);
}

// Controls that ignore a double-click pass it on to the client area, so the
// place decides, not the receiver.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::MouseButtonDblClick) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The position is relative to client_, as childAt expects. Hidden children are not found, so a
    // double-click where the hidden progress bar lies counts as bare surface, while one on the
    // Image1 strip does not. The event is not consumed and goes on to the base class.
    if (!client_->childAt(mouse->position().toPoint())) emit bareSurfaceDoubleClicked();
  }
  return QMainWindow::eventFilter(watched, event);
}

// Callback handed to the dictionary editor. The result says whether the pairs reached the file,
// not whether the whole update went well: false means they must be kept for another attempt, true
// means they must not be written again.
bool Form1::SaveUpdate(const QString& pending_block, int increase) {
  SetBusy(true);
  std::string written;
  const Status status = AddPairsToIndexFile(QString::fromUtf8(Dictionary::kFileName),
                                            pending_block.toStdU32String(), increase, written);
  if (!status.ok()) {
    // The normal pointer comes back before the message box opens, because Show waits for the
    // user's answer.
    SetBusy(false);
    platform_.messages->Show(this,
                             tr("The dictionary could not be updated: %1.\r\nThe new pairs are kept and will be "
                                "written at the next Save and Exit.")
                                 .arg(QString::fromStdString(status.message())),
                             QStringLiteral("Parlavo."), MessageBoxes::kOkExclamation);
    return false;
  }
  // Loads the bytes handed back by the update instead of opening the file by name as Form_Load
  // does. written is moved from and must not be used afterwards.
  const Status reload = dictionary_.LoadBytes(std::move(written));
  dictionary_.BuildIndexes();  // both directions now, not in the next translation's time
  SetBusy(false);
  if (!reload.ok()) {
    platform_.messages->Show(this,
                             tr("The dictionary was updated but could not be read again: %1")
                                 .arg(QString::fromStdString(reload.message())),
                             QStringLiteral("Parlavo."), MessageBoxes::kOkExclamation);
    return true;  // the pairs are in the file
  }
  platform_.messages->Show(this, tr("Update complete!"), QStringLiteral("Parlavo."), MessageBoxes::kOkInformation);
  return true;
}

// Builds the menus from a table, so a new command needs one row. The object names are identifiers,
// separate from the visible captions.
void Form1::CreateMenus() {
  struct Item {
    const char* name;
    const char* caption;
    // Signals are member functions too, so one pointer type covers both the request signals and
    // direct methods such as UndoInBox. Exit points to ExitCommand rather than to exitRequested,
    // otherwise unsaved work would be lost without a question.
    void (Form1::*request)();
    QKeySequence::StandardKey key = QKeySequence::UnknownKey;
  };
  struct Menu {
    const char* name;
    const char* caption;
    std::initializer_list<Item> items;
  };
  const Menu menus[] = {
      {"File", "&File",
       {{"new", "&New", &Form1::newRequested, QKeySequence::New},
        {"open", "&Open...", &Form1::openRequested, QKeySequence::Open},
        {"save", "&Save", &Form1::saveRequested, QKeySequence::Save},
        {"exit", "E&xit", &Form1::ExitCommand, QKeySequence::Quit}}},
      {"edit", "&Edit",
       {{"undo", "Und&o", &Form1::UndoInBox, QKeySequence::Undo},
        {"redo", "&Redo", &Form1::RedoInBox, QKeySequence::Redo},
        {"cut", "C&ut", &Form1::cutRequested, QKeySequence::Cut},
        {"copy", "&Copy", &Form1::copyRequested, QKeySequence::Copy},
        {"paste", "&Paste", &Form1::pasteRequested, QKeySequence::Paste},
        {"selectAll", "Select &All", &Form1::SelectAllInBox, QKeySequence::SelectAll}}},
      {"help", "&Help",
       {{"help2", "He&lp", &Form1::helpRequested, QKeySequence::HelpContents},
        {"about", "&About", &Form1::aboutRequested}}},
  };
  for (const Menu& m : menus) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
    menu->setObjectName(QString::fromUtf8(m.name));
    for (const Item& item : m.items) {
      QAction* action = menu->addAction(QString::fromUtf8(item.caption));
      action->setObjectName(QString::fromUtf8(item.name));
      // A standard key can stand for several key combinations on a platform, and this call
      // installs them all. About has no key and is skipped.
      if (item.key != QKeySequence::UnknownKey) action->setShortcuts(item.key);
      connect(action, &QAction::triggered, this, item.request);
    }
  }
  // Ctrl+Enter translates wherever the focus is, the text boxes included.
  auto* translate = new QAction(this);
  translate->setObjectName(QStringLiteral("translateKey"));
  translate->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  addAction(translate);
  // The button is looked up when the key is pressed, since CreateControls has not run yet at this
  // point. click() also works on a hidden button, so the shortcut still translates when the layout
  // has hidden cmdTranslate_.
  connect(translate, &QAction::triggered, this, [this] { cmdTranslate_->click(); });
}

// Undo, redo and select all act on the box that FocusedBox reports; with none, the command does
// nothing.
void Form1::UndoInBox() {
  if (QPlainTextEdit* box = FocusedBox()) box->undo();
}

void Form1::RedoInBox() {
  if (QPlainTextEdit* box = FocusedBox()) box->redo();
}

void Form1::SelectAllInBox() {
  if (QPlainTextEdit* box = FocusedBox()) box->selectAll();
}

// The toolbar is a plain child of client_ and not one of QMainWindow's docked toolbars, so that it
// can be placed in twips and hidden by ApplyLayout. client_ must exist before this is called.
void Form1::CreateToolbar() {
  Toolbar1_ = new QToolBar(client_);
  Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1_->setIconSize(QSize(16, 15));
  Toolbar1_->setMovable(false);
  Toolbar1_->setFloatable(false);
  Toolbar1_->setStyleSheet(QStringLiteral("QToolBar { border: 0px; spacing: 0px; padding: 0px; }"));
  struct Button {
    const char* name;
    const char* image;
    void (Form1::*request)();
  };
  const Button buttons[] = {
      {"New", "new", &Form1::newRequested},   {"Open", "open", &Form1::openRequested},
      {"Save", "save", &Form1::saveRequested}, {"Cut", "cut", &Form1::cutRequested},
      {"Copy", "copy", &Form1::copyRequested}, {"Paste", "paste", &Form1::pasteRequested},
  };
  for (const Button& b : buttons) {
    // The image name selects the resource: "new" gives :/toolbar/new.png. The object name gets a
    // prefix, as in Toolbar1_New, which keeps it apart from the menu action called new.
    QAction* action = Toolbar1_->addAction(QIcon(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(b.image))),
                                           QString::fromUtf8(b.name));
    action->setObjectName(QStringLiteral("Toolbar1_") + QString::fromUtf8(b.name));
    connect(action, &QAction::triggered, this, b.request);
    // Clicking a toolbar button leaves the focus in the box the user was in.
    Toolbar1_->widgetForAction(action)->setFocusPolicy(Qt::NoFocus);
  }
}

// Creates the controls at the positions of the initial layout_; ApplyLayout moves them from then
// on. client_ comes first because the others are its children or sit in frames inside it.
void Form1::CreateControls() {
  const Twips twips = Twips::For(this);
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("clientArea"));
  setCentralWidget(client_);
  client_->installEventFilter(this);


  // Separator under the menu bar, far wider than any window.
  // One-pixel lines in system colours, drawn far past the right edge.
  const QPalette system = palette();
  twips.Place(ColouredLine(client_, system.color(QPalette::Inactive, QPalette::Mid)), "Line1_1", -120, 0, 55564, 15);
  twips.Place(ColouredLine(client_, system.color(QPalette::Active, QPalette::Midlight)), "Line1_0", -120, 15, 55549,
              15);

  Label1_ = new QLabel(tr("&Original text:"), client_);  // Alt+O reaches the source box
  twips.Place(Label1_, "Label1", 120, 480, 1455, 255);
  Label2_ = new QLabel(tr("Translated text:"), client_);
  twips.Place(Label2_, "Label2", layout_.Label2.left, 480, 1215, 255);

  sptext_ = new TextBox(client_);
  entext_ = new TextBox(client_);
  for (QPlainTextEdit* box : {sptext_, entext_}) {
    box->setFont(SansSerif(9.75));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of typing a tab character, so keyboard users can get
    // out of the boxes.
    box->setTabChangesFocus(true);
  }
  twips.Place(sptext_, "sptext", 120, 720, layout_.sptext.width, layout_.sptext.height);
  twips.Place(entext_, "entext", layout_.entext.left, 720, layout_.entext.width, layout_.entext.height);
  entext_->setAcceptDrops(false);
  Label1_->setBuddy(sptext_);
  Label2_->setBuddy(entext_);
  sptext_->setAccessibleName(tr("Original text"));
  entext_->setAccessibleName(tr("Translated text"));
  // What the user has not saved yet; New, Open and a successful Save reset it.
  connect(sptext_, &QPlainTextEdit::textChanged, this, [this] { source_changed_ = true; });
  // Changes made by the program count as well, so a finished translation is unsaved text for
  // ConfirmLeaving.
  connect(entext_, &QPlainTextEdit::textChanged, this, [this] { translation_changed_ = true; });

  CreateToolbar();
  twips.Place(Toolbar1_, "Toolbar1", 120, 75, 2175, 375);

  cmdImp_ = new QPushButton(client_);
  cmdImp_->setIcon(QIcon(QStringLiteral(":/icons/book.png")));
  cmdImp_->setIconSize(QSize(32, 32));
  cmdImp_->setToolTip(tr("Improve Dictionary"));
  cmdImp_->setAccessibleName(tr("Improve Dictionary"));
  twips.Place(cmdImp_, "cmdImp", layout_.cmdImp.left, 120, 615, 495);
  connect(cmdImp_, &QPushButton::clicked, this, &Form1::improveDictionaryRequested);

  auto frame = [&](const char* name, const QString& caption, const TwipsRect& r) {
    auto* box = new QGroupBox(caption, client_);
    twips.Place(box, name, r.left, r.top, r.width, r.height);
    return box;
  };
  Frame1_ = frame("Frame1", tr("Translation type:"), layout_.Frame1);
  Frame4_ = frame("Frame4", tr("Translation time:"), layout_.Frame4);
  Frame2_ = frame("Frame2", tr("Word count:"), layout_.Frame2);
  Frame3_ = frame("Frame3", tr("Accuracy:"), layout_.Frame3);
  // Both options share Frame1_ as parent, which makes them mutually exclusive. With the first
  // checked at the start, one is always chosen, and cmdTranslate_Click needs to test just
  // Option1_.
  Option1_ = new QRadioButton(tr("Spanish to English"), Frame1_);
  twips.Place(Option1_, "Option1", 120, 240, 1695, 255);
  Option1_->setChecked(true);
  Option2_ = new QRadioButton(tr("English to Spanish"), Frame1_);
  twips.Place(Option2_, "Option2", 120, 500, 1695, 255);
  Label5_ = new QLabel(Frame4_);
  Label3_ = new QLabel(Frame2_);
  Label4_ = new QLabel(Frame3_);
  // The three figures start empty with no size. ShowCompletion gives them their size once they
  // have text.
  twips.Place(Label5_, "Label5", 300, 300, 0, 0);
  twips.Place(Label3_, "Label3", 300, 300, 0, 0);
  twips.Place(Label4_, "Label4", 300, 300, 0, 0);

  ProgressBar1_ = new QProgressBar(client_);
  twips.Place(ProgressBar1_, "ProgressBar1", 120, layout_.ProgressBar1.top, layout_.ProgressBar1.width, 255);
  ProgressBar1_->setRange(0, 100);
  ProgressBar1_->setTextVisible(false);
  ProgressBar1_->hide();

  cmdTranslate_ = new QPushButton(tr("&Translate"), client_);
  twips.Place(cmdTranslate_, "cmdTranslate", layout_.cmdTranslate.left, layout_.cmdTranslate.top, 1455, 375);
  connect(cmdTranslate_, &QPushButton::clicked, this, &Form1::cmdTranslate_Click);
  cmdClear_ = new QPushButton(tr("Clea&r"), client_);
  twips.Place(cmdClear_, "cmdClear", layout_.cmdClear.left, layout_.cmdClear.top, 1335, 375);
  connect(cmdClear_, &QPushButton::clicked, this, &Form1::Clear);
  for (QPushButton* button : {cmdTranslate_, cmdClear_, cmdImp_}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }

  // An invisible strip along the left edge that only shows the contact address.
  auto* image1 = new QWidget(client_);
  twips.Place(image1, "Image1", -120, 720, 255, 8895);
  image1->setToolTip(QString::fromUtf8(app::kContactEmail));
  // The strip spans -120 to 135 twips while the text boxes begin at 120, so it overlaps them by
  // 15. Lowering it keeps it beneath them.
  image1->lower();

  // Docked along the bottom of the client area, over whatever lies there.
  StatusBar1_ = new QStatusBar(client_);
  StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1_->setSizeGripEnabled(true);

  for (QWidget* w : std::initializer_list<QWidget*>{Label1_, Label2_, Frame1_, Frame2_, Frame3_, Frame4_, Label3_,
                                                    Label4_, Label5_, ProgressBar1_, Toolbar1_, StatusBar1_})
    w->setFocusPolicy(Qt::NoFocus);
  // Each call places its second widget right after its first, so the calls must stay in chain
  // order. Tab then goes from Translate through Clear, the two options and the dictionary button
  // to the source and translation boxes.
  setTabOrder(cmdTranslate_, cmdClear_);
  setTabOrder(cmdClear_, Option1_);
  setTabOrder(Option1_, Option2_);
  setTabOrder(Option2_, cmdImp_);
  setTabOrder(cmdImp_, sptext_);
  setTabOrder(sptext_, entext_);
}

// Gives the window its first size and place and loads the dictionary. False means the user has
// already been told that the program cannot go on, so the caller need not show another message.
bool Form1::Form_Load() {
  SetOuterSizeTwips(kLoadWidth, 0);
  SetOuterSizeTwips(kLoadWidth, kLoadHeight);
  // Fitting comes before centring, because the centre depends on the final size.
  FitToScreen();
  CentreOnScreen(this);
  cmdTranslate_->setFocus();

  const Status load = dictionary_.LoadIndex(Dictionary::kFileName);
  if (load.ok()) {
    dictionary_.BuildIndexes();  // both directions now, while the splash is up
    return true;
  }
  const QString folder = QDir::toNativeSeparators(QDir::currentPath());
  const QString first =
      QFileInfo::exists(QString::fromUtf8(Dictionary::kFileName))
          ? tr("The dictionary file \"index\" in the working directory %1 could not be read.").arg(folder)
          : tr("The dictionary file \"index\" was not found in the working directory %1.").arg(folder);
  platform_.messages->Show(this,
                           first + QStringLiteral("\r\n\r\n") + QString::fromStdString(load.message()) +
                               QStringLiteral("\r\n\r\n") + tr("Parlavo cannot work without it and will now end."),
                           QString::fromUtf8(app::kTitle), MessageBoxes::kOkCritical);
  return false;
}

// Records the wanted outer size and resizes the client area to match. A width or height of 0
// leaves that part of wanted_outer_size_ as it was. Before the window is up the frame may still
// measure zero, and CorrectForFrame makes up for that later.
void Form1::SetOuterSizeTwips(float width, float height) {
  const Twips twips = Twips::For(this);
  const QSize frame = frameGeometry().size() - size();
  if (width > 0) wanted_outer_size_.setWidth(twips.ToPixels(width));
  if (height > 0) wanted_outer_size_.setHeight(twips.ToPixels(height));
  resize(std::max(1, wanted_outer_size_.width() - frame.width()),
         std::max(1, (height > 0 ? wanted_outer_size_.height() : this->height()) - frame.height()));
}

// On a small or highly scaled screen the designed size may not fit: the
// first size is then the screen's, and the layout rules place the controls.
void Form1::FitToScreen() {
  const QScreen* where = screen();
  if (!where) return;
  const QSize available = where->availableGeometry().size();
  if (wanted_outer_size_.width() <= available.width() && wanted_outer_size_.height() <= available.height()) return;
  // Each dimension is limited by itself: 667 by 600 on an available 1024 by 560 becomes 667 by
  // 560. The reduced size is stored, or CorrectForFrame would bring back the one that does not
  // fit.
  wanted_outer_size_ = wanted_outer_size_.boundedTo(available);
  const QSize frame = frameGeometry().size() - size();
  resize((wanted_outer_size_ - frame).expandedTo(QSize(1, 1)));
}

bool Form1::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // The frame can become known with a move as well as with a resize, so both give CorrectForFrame
  // a chance. The base class goes first so that the event has taken effect.
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) CorrectForFrame();
  return handled;
}

void Form1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  CorrectForFrame();
  ApplyLayout();
}

// A window manager tells the frame only once the window is up: correct the
// size once then, so that the outer size is the one asked for.
void Form1::CorrectForFrame() {
  if (frame_corrected_ || !isVisible()) return;
  const QSize frame = frameGeometry().size() - size();
  // No frame reported yet: the flag stays unset and the next move, resize or show tries again.
  if (frame.isNull()) return;
  // Set before the resize below, whose own event leads back here. It also keeps later resizing by
  // the user from being undone. With 667 by 600 wanted and a frame of 16 by 39, the client area
  // becomes 651 by 561.
  frame_corrected_ = true;
  if (frameGeometry().size() != wanted_outer_size_) resize(wanted_outer_size_ - frame);
}

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ApplyLayout();
}

// LayoutWindow works from the outer size in twips and the previous layout, and its result becomes
// the input of the next call. The text boxes and progress bar get new sizes, the other laid-out
// controls are just moved.
void Form1::ApplyLayout() {
  const Twips twips = Twips::For(this);
  const QRect outer = frameGeometry();
  const LayoutResult result =
      LayoutWindow(twips.FromPixels(outer.width()), twips.FromPixels(outer.height()), layout_);
  // Stored before anything else, because the resize at the end can run this method again and that
  // run must start from the new layout.
  layout_ = result.layout;
  const MainWindowLayout& l = layout_;
  sptext_->setGeometry(twips.ToPixels(l.sptext));
  entext_->setGeometry(twips.ToPixels(l.entext));
  Label2_->move(twips.ToPixels(l.Label2.left), twips.ToPixels(l.Label2.top));
  cmdClear_->move(twips.ToPixels(l.cmdClear.left), twips.ToPixels(l.cmdClear.top));
  cmdTranslate_->move(twips.ToPixels(l.cmdTranslate.left), twips.ToPixels(l.cmdTranslate.top));
  ProgressBar1_->setGeometry(twips.ToPixels(l.ProgressBar1));
  for (auto [frame, rect] : {std::pair{Frame1_, l.Frame1}, {Frame2_, l.Frame2}, {Frame3_, l.Frame3},
                             {Frame4_, l.Frame4}})
    frame->move(twips.ToPixels(rect.left), twips.ToPixels(rect.top));
  cmdImp_->move(twips.ToPixels(l.cmdImp.left), twips.ToPixels(l.cmdImp.top));

  Frame1_->setVisible(l.Frame1Visible);
  Frame2_->setVisible(l.Frame2Visible);
  Frame3_->setVisible(l.Frame3Visible);
  Frame4_->setVisible(l.Frame4Visible);
  cmdTranslate_->setVisible(l.cmdTranslateVisible);
  cmdClear_->setVisible(l.cmdClearVisible);
  cmdImp_->setVisible(l.cmdImpVisible);
  Toolbar1_->setVisible(l.Toolbar1Visible);
  Label2_->setVisible(l.Label2Visible);
  const int status_height = twips.ToPixels(255);
  StatusBar1_->setGeometry(0, client_->height() - status_height, client_->width(), status_height);
  StatusBar1_->raise();

  // The layout may ask for a different outer height. On a visible window resize calls resizeEvent,
  // and so this method, before it returns, which is why it comes last. Once the height already
  // matches, resize sends no event and the cycle ends.
  if (result.new_height) {
    const QSize frame = frameGeometry().size() - size();
    resize(width(), twips.ToPixels(*result.new_height) - frame.height());
  }
}

// Returns the text with CR LF line ends, one element per code point. Each line break thus counts
// as two: "a", break, "b" has length 4.
std::u32string Form1::BoxText(const QPlainTextEdit* box) {
  QString text = box->toPlainText();
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return text.toStdU32String();
}

// The reverse of BoxText: CR LF pairs become the single line feed the box works with. Undo::Keep
// makes the change one undoable edit, otherwise the box's history is lost.
void Form1::SetBoxText(QPlainTextEdit* box, std::u32string_view text, Undo undo) {
  QString shown = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  if (undo == Undo::Keep) {
    ReplaceUndoably(box, shown);
  } else {
    box->setPlainText(shown);
  }
}

// One undoable edit, where setPlainText and clear would drop the history.
void Form1::ReplaceUndoably(QPlainTextEdit* box, const QString& text) {
  // Replacing nothing with nothing would be no real edit, so it is skipped.
  if (box->document()->isEmpty() && text.isEmpty()) return;
  QTextCursor cursor(box->document());
  cursor.select(QTextCursor::Document);
  // Inserting over a selection replaces it, which also covers empty text: the selection is simply
  // deleted.
  cursor.insertText(text);
  box->setTextCursor(cursor);
}

void Form1::SetBusy(bool busy) {
  if (busy)
    setCursor(Qt::WaitCursor);
  else
    setCursor(Qt::ArrowCursor);
}

// The old translation, figures and run are cleared before the source is checked, so they are gone
// even if the source is empty or the user declines the warning. Both early returns restore the
// pointer and hide the bar.
void Form1::cmdTranslate_Click() {
  SetBusy(true);
  start_time_ = platform_.clock();
  entext_->clear();
  Label3_->clear();
  Label4_->clear();
  Label5_->clear();
  run_.Reset();

  const std::u32string source = BoxText(sptext_);
  if (source.empty()) {
    platform_.messages->Show(this, tr("There is nothing here to translate."), QString::fromUtf8(app::kMakerName),
                             MessageBoxes::kOkInformation);
    SetBusy(false);
    ProgressBar1_->hide();
    return;
  }
  ProgressBar1_->show();
  // The size includes the doubled line breaks: 4,950 characters of which 50 are breaks become
  // 5,000, so the question appears.
  if (source.size() + TranslationRun::kPadding.size() >= kLargeText) {
    const MessageAnswer answer = platform_.messages->Show(
        this,
        tr("This document is very large and will take a while to process. It is recommended that") +
            QLatin1Char('\r') + tr(" you translate no more than one page of text at a time. Do you wish to continue?"),
        tr("Processor warning!"), MessageBoxes::kYesNoExclamationDefaultNo);
    if (answer == MessageAnswer::No) {
      SetBusy(false);
      ProgressBar1_->hide();
      return;
    }
  }
  run_.Start(source, Option1_->isChecked() ? Direction::SpanishToEnglish : Direction::EnglishToSpanish);
  RunTranslation();
}

void Form1::RunTranslation() {
  // ShowProgress processes events in the middle of the run, so a close request can arrive while
  // run_ and dictionary_ are in use; closeEvent checks this flag and refuses it.
  running_ = true;
  // No drawn length is negative, so the first progress report is sure to be painted.
  drawn_progress_ = -1;
  run_.TranslateAll(dictionary_, [this](std::size_t done, std::size_t length) { ShowProgress(done, length); });
  running_ = false;
  ShowCompletion();
}

// Setting the bar after every word costs as much as the lookups: it is set
// only when its drawn length changes (a few hundred times a run, whatever
// the text), and then the window repaints; input waits until the end.
void Form1::ShowProgress(std::size_t chars_done, std::size_t length) {
  // The bar takes int values, so larger counts are capped at INT_MAX.
  const auto clamp = [](std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); };
  const int maximum = clamp(length), value = clamp(chars_done);
  if (ProgressBar1_->maximum() != maximum || ProgressBar1_->minimum() != 0) ProgressBar1_->setRange(0, maximum);
  const qint64 width = std::max(1, ProgressBar1_->width());
  // Length of the filled part in pixels, computed in 64 bits because value times width can exceed
  // an int. With 2000 characters and a bar 400 wide, 1003 and 1004 both give 200 and the second is
  // skipped; 1005 gives 201 and is drawn.
  const qint64 drawn = maximum > 0 ? qint64{value} * width / maximum : width;
  // The final value is let through even if its length is unchanged, so the bar ends full.
  if (drawn == drawn_progress_ && value != maximum) return;
  drawn_progress_ = drawn;
  ProgressBar1_->setValue(value);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Form1::ShowCompletion() {
  SetBoxText(entext_, run_.Output());
  ProgressBar1_->hide();
  SetBusy(false);
  const std::size_t words = WordCount(run_.pieces());
  Label3_->setText(QString::number(words));
  Label4_->setText(QString::fromStdString(AccuracyText(words, run_.UnknownCount())));
  // The clock is read after the output has been put in the box, so filling the box counts as
  // translation time.
  QString time = QString::fromStdString(ShowTime(platform_.clock() - start_time_));
  Label5_->setText(time.replace(QLatin1String("\r\n"), QLatin1String("\n")));
  // Screen readers read each figure with what it is.
  Label3_->setAccessibleName(tr("Word count: %1").arg(Label3_->text()));
  Label4_->setAccessibleName(tr("Accuracy: %1").arg(Label4_->text()));
  // simplified() turns the line break in the time into a space, giving the screen reader one
  // continuous phrase.
  Label5_->setAccessibleName(tr("Translation time: %1").arg(Label5_->text().simplified()));
  // The labels were created with no size, so they must be fitted after their text is set.
  for (QLabel* label : {Label3_, Label4_, Label5_}) label->adjustSize();
}

// Empties both boxes as undoable edits, unlike cmdTranslate_Click, which drops the translation's
// history. Each box has its own history, so Undo brings the texts back one box at a time; the
// figures do not return.
void Form1::Clear() {
  ReplaceUndoably(sptext_, QString());
  ReplaceUndoably(entext_, QString());
  Label3_->clear();
  Label4_->clear();
  Label5_->clear();
  ProgressBar1_->hide();
  run_.Reset();
}

}  // namespace parlavo
