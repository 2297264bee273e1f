/*
 * Builds the QAction objects behind the main window's commands and puts them into menus and
 * toolbar lists. Create makes the actions under one owner, with their names, captions, keys and
 * start states. AddMenus then places those same objects in the menu bar, and the two list methods
 * hand out the ones that become toolbar buttons, so enabling or checking an action shows wherever
 * it appears. Create has to run first: until then the pointers are null, and AddMenus would turn
 * the commands into separators without any error.
 */
#include "ui/main_window/main_window_actions.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "ui/shared/window_helpers.h"

namespace parlavo {
namespace {

// Passing UnknownKey leaves the action without a shortcut, for the caller to set one or not. A
// standard key brings the platform's whole list of bindings, which can hold several sequences or
// none. The owner becomes the QObject parent and so deletes the action.
QAction* NewAction(QObject* owner, const char* name, const QString& caption, QKeySequence::StandardKey key,
                   const char* image = nullptr) {
  auto* action = new QAction(caption, owner);
  action->setObjectName(QString::fromUtf8(name));
  if (key != QKeySequence::UnknownKey) action->setShortcuts(key);
  if (image) {
    // The image name is the file's base name: "copy-translation" gives
    // :/toolbar/copy-translation.png. The icon is made from the palette in force at this moment.
    action->setIcon(
        ReadableIcon(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(image)), QApplication::palette()));
    // The icon is meant for the toolbar button alone; the menu item sharing this action stays
    // plain text.
    action->setIconVisibleInMenu(false);
  }
  return action;
}

}  // namespace

void MainWindowActions::Create(QObject* owner) {
  newDocument = NewAction(owner, "new", tr("&New"), QKeySequence::New, "new");
  open = NewAction(owner, "open", tr("&Open..."), QKeySequence::Open, "open");
  save = NewAction(owner, "save", tr("&Save"), QKeySequence::Save, "save");
  saveAs = NewAction(owner, "saveAs", tr("Save &As..."), QKeySequence::SaveAs);
  // Qt has no standard Save As key on some platforms, so the list can be empty; only then is
  // Ctrl+Shift+S set, and a platform's own key is kept otherwise.
  if (saveAs->shortcuts().isEmpty()) saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  translateDocument = NewAction(owner, "translateDocument", tr("Translate &Document..."), QKeySequence::UnknownKey);
  exit = NewAction(owner, "exit", tr("E&xit"), QKeySequence::Quit);
  // Some platform themes give Quit no key at all.
  if (!exit->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
    exit->setShortcuts(exit->shortcuts() << QKeySequence(Qt::CTRL | Qt::Key_Q));
  undo = NewAction(owner, "undo", tr("Und&o"), QKeySequence::Undo);
  redo = NewAction(owner, "redo", tr("&Redo"), QKeySequence::Redo);
  cut = NewAction(owner, "cut", tr("C&ut"), QKeySequence::Cut, "cut");
  copy = NewAction(owner, "copy", tr("&Copy"), QKeySequence::Copy, "copy");
  paste = NewAction(owner, "paste", tr("&Paste"), QKeySequence::Paste, "paste");
  selectAll = NewAction(owner, "selectAll", tr("Select &All"), QKeySequence::SelectAll);
  copyTranslation =
      NewAction(owner, "copyTranslation", tr("Copy &Translation"), QKeySequence::UnknownKey, "copy-translation");
  copyTranslation->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  swap = NewAction(owner, "swap", tr("S&wap Texts and Direction"), QKeySequence::UnknownKey, "swap");
  swap->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  otherSenses = NewAction(owner, "otherSenses", tr("Oth&er Translations..."), QKeySequence::UnknownKey);
  // Window managers (jwm) may take Alt+Down for themselves.
  otherSenses->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), QKeySequence(Qt::ALT | Qt::Key_Down)});
  dictionary = NewAction(owner, "dictionaryWindow", tr("&Dictionary..."), QKeySequence::UnknownKey);
  dictionary->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  improveDictionary = NewAction(owner, "improveDictionary", tr("&Improve Dictionary..."), QKeySequence::UnknownKey);
  improveDictionary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  // This has to follow the setShortcut calls above, because the tip includes the key: "Copy
  // &Translation" becomes "Copy Translation (Ctrl+Shift+C)", with the key spelled the platform's
  // way. text() returns a copy, so the caption keeps its & for the menu.
  for (QAction* action : {copyTranslation, swap})
    action->setToolTip(action->text().remove(QLatin1Char('&')) + QStringLiteral(" (") +
                       action->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
  largerText = NewAction(owner, "largerText", tr("&Larger Text"), QKeySequence::ZoomIn);
  // Ctrl+= too: on most keyboards Plus needs Shift.
  largerText->setShortcuts(largerText->shortcuts() << QKeySequence(Qt::CTRL | Qt::Key_Equal));
  smallerText = NewAction(owner, "smallerText", tr("S&maller Text"), QKeySequence::ZoomOut);
  designedText = NewAction(owner, "designedText", tr("&Normal Text Size"), QKeySequence::UnknownKey);
  designedText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  asYouType = NewAction(owner, "asYouType", tr("Translate as You T&ype"), QKeySequence::UnknownKey);
  asYouType->setCheckable(true);
  markGuesses = NewAction(owner, "markGuesses", tr("Mark Unknown and &Guessed Words"), QKeySequence::UnknownKey);
  markGuesses->setCheckable(true);
  // Guess marks and phrases start switched on; the other checkable options keep QAction's
  // unchecked default.
  markGuesses->setChecked(true);
  keepPunctuation = NewAction(owner, "keepPunctuation", tr("&Keep Punctuation"), QKeySequence::UnknownKey);
  keepPunctuation->setCheckable(true);
  usePhrases = NewAction(owner, "usePhrases", tr("Use P&hrases"), QKeySequence::UnknownKey);
  usePhrases->setCheckable(true);
  usePhrases->setChecked(true);
  wordByWord = NewAction(owner, "wordByWord", tr("Word &by Word Only"), QKeySequence::UnknownKey);
  wordByWord->setCheckable(true);
  // The name "help" goes to the Help menu in AddMenus, so this action carries a different one.
  help = NewAction(owner, "help2", tr("He&lp"), QKeySequence::HelpContents);
  about = NewAction(owner, "about", tr("&About"), QKeySequence::UnknownKey);
  translate = NewAction(owner, "translateKey", tr("Translate"), QKeySequence::UnknownKey);
  // Return is the main key and Enter the one on the keypad; Qt treats them as two keys, so both
  // are listed. This action and stop are in no menu or toolbar list here, and Qt answers an
  // action's shortcut only once the action has been added to a widget.
  translate->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  stop = NewAction(owner, "stopTranslation", tr("Stop the translation"), QKeySequence::Cancel);
  // A disabled action does not react to its shortcut, so Esc stays free for other uses in the
  // meantime.
  stop->setEnabled(false);  // only while a translation runs
}

// A null action stands for a separator.
void MainWindowActions::AddMenus(QMenuBar* bar) {
  // The submenu is made here because it needs the bar as its parent. It starts empty, and its
  // menuAction() stands in the File list below like an ordinary item.
  recentFiles = new QMenu(tr("Open &Recent"), bar);
  recentFiles->setObjectName(QStringLiteral("recentFiles"));
  const std::pair<const char*, QString> menus[] = {{"File", tr("&File")}, {"edit", tr("&Edit")}, {"help", tr("&Help")}};
  // One row per entry of menus, in the same order: the loop uses a single index for both arrays,
  // so a menu added to one needs its row in the other.
  const QList<QAction*> items[] = {
      {newDocument, open, recentFiles->menuAction(), save, saveAs, nullptr, translateDocument, nullptr, exit},
      {undo,        redo,        cut,         copy,
       paste,       selectAll,   nullptr,     copyTranslation,
       swap,        otherSenses, dictionary,  improveDictionary,
       nullptr,     largerText,  smallerText, designedText,
       markGuesses, nullptr,     asYouType,   keepPunctuation,
       usePhrases,  wordByWord},
      {help, about}};
  for (std::size_t i = 0; i < std::size(menus); ++i) {
    QMenu* menu = bar->addMenu(menus[i].second);
    menu->setObjectName(QString::fromUtf8(menus[i].first));
    for (QAction* item : items[i]) {
      if (item)
        menu->addAction(item);
      else
        menu->addSeparator();
    }
  }
}

// These actions were all created with an image, which the image-only buttons need.
QList<QAction*> MainWindowActions::ToolbarActions() const { return {newDocument, open, save, cut, copy, paste}; }

QList<QAction*> MainWindowActions::TranslationToolbarActions() const { return {copyTranslation, swap}; }

}  // namespace parlavo
