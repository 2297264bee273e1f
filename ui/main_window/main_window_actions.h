#pragma once

// One QAction per command of the main window, shared by its menu item and,
// for New to Paste, Copy Translation and Swap, its toolbar button.
#include <QCoreApplication>
#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace parlavo {

struct MainWindowActions {
  Q_DECLARE_TR_FUNCTIONS(parlavo::MainWindowActions)

 public:
  void Create(QObject* owner);
  // The File, Edit and Help menus, in menu-bar order.
  void AddMenus(QMenuBar* bar);
  QList<QAction*> ToolbarActions() const;
  // The buttons beside the toolbar: the window's own additions.
  QList<QAction*> TranslationToolbarActions() const;

  QAction* newDocument = nullptr;
  QAction* open = nullptr;
  QAction* save = nullptr;
  QAction* saveAs = nullptr;
  QAction* translateDocument = nullptr;  // a document translated in its own kind, into a file
  QAction* exit = nullptr;
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* cut = nullptr;
  QAction* copy = nullptr;
  QAction* paste = nullptr;
  QAction* selectAll = nullptr;
  QAction* copyTranslation = nullptr;  // the whole translation to the clipboard
  QAction* swap = nullptr;             // the texts and the direction exchanged
  QAction* otherSenses = nullptr;      // the dictionary's other translations of a translated word
  QAction* dictionary = nullptr;       // the dictionary window
  QAction* largerText = nullptr;       // the boxes' text (TextZoom)
  QAction* smallerText = nullptr;
  QAction* designedText = nullptr;
  QAction* improveDictionary = nullptr;
  QAction* asYouType = nullptr;    // translate as you type (TranslationController)
  QAction* markGuesses = nullptr;  // the marks under unknown and guessed words, shown or not  // the Improve Dictionary
                                   // dialog, as the book button opens it
  QAction* keepPunctuation = nullptr;  // checked: " ? ! . , ¿ ¡ stay in the translation
  QAction* usePhrases = nullptr;       // checked: the phrase table's phrases are taken whole
  QAction* wordByWord = nullptr;       // checked: each word stays in its place
  QAction* help = nullptr;
  QAction* about = nullptr;
  QAction* translate = nullptr;  // Ctrl+Enter, wherever the focus is
  QAction* stop = nullptr;       // Esc, while a translation runs
  QMenu* recentFiles = nullptr;  // filled by the window
};

}  // namespace parlavo
