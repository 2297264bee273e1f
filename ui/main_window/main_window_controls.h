#pragma once

// The main window's controls: created at their places, named as the tests
// and the Help window know them, and moved as the layout rules say.
#include <QCoreApplication>
#include <QList>

#include "ui/main_window/main_window_layout.h"

class QAction;
class QGroupBox;
class QLabel;
class QMainWindow;
class QPlainTextEdit;
namespace parlavo {
class TextBox;
}
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolBar;
class QWidget;

namespace parlavo {

struct MainWindowControls {
  Q_DECLARE_TR_FUNCTIONS(parlavo::MainWindowControls)

 public:
  // Creates every control in a new client area of `window`; the toolbar
  // shows `toolbar_actions`, left to right, and the one beside it `added_actions`.
  void Create(QMainWindow* window, const MainWindowLayout& layout, const QList<QAction*>& toolbar_actions,
              const QList<QAction*>& added_actions);
  void Apply(const MainWindowLayout& layout) const;

  QWidget* client = nullptr;
  QLabel* sourceLabel = nullptr;
  QLabel* translationLabel = nullptr;
  TextBox* sourceBox = nullptr;
  TextBox* translationBox = nullptr;
  QToolBar* toolbar = nullptr;
  QToolBar* translationToolbar = nullptr;
  QPushButton* improveButton = nullptr;
  QGroupBox* directionFrame = nullptr;
  QGroupBox* timeFrame = nullptr;
  QGroupBox* wordCountFrame = nullptr;
  QGroupBox* accuracyFrame = nullptr;
  QRadioButton* spanishToEnglish = nullptr;
  QRadioButton* englishToSpanish = nullptr;
  QLabel* timeLabel = nullptr;
  QLabel* wordCountLabel = nullptr;
  QLabel* accuracyLabel = nullptr;
  QProgressBar* progressBar = nullptr;
  QPushButton* translateButton = nullptr;
  QPushButton* clearButton = nullptr;
  QStatusBar* statusBar = nullptr;
  QLabel* staleNote = nullptr;  // in the status bar

 private:
  QToolBar* CreateToolbar(const char* name, const QList<QAction*>& actions);
};

}  // namespace parlavo
