#pragma once

// The program's windows from start to end: the splash brings up the main
// window, the main window's Exit, closing and double-click lead to the exit
// screen and the hidden picture, and its Help menu to the Help window and
// the About box. Each secondary window exists at most once.
#include <QObject>
#include <QPointer>
#include <memory>

#include "ui/about/about_box.h"
#include "ui/help/help_window.h"
#include "ui/platform/platform.h"
#include "ui/screens/picture_windows.h"

namespace parlavo {

class MainWindow;

class Program : public QObject {
  Q_OBJECT

 public:
  explicit Program(Platform platform, PictureIntervals intervals = {});
  ~Program() override;

  // Creates the splash, the first window, and makes it visible.
  void Start();

  MainWindow* mainWindow() const { return main_window_.get(); }
  StartScreen* startUpSplash() const { return start_up_splash_; }
  ExitScreen* exitScreen() const { return exit_screen_; }
  Egg* hiddenPicture() const { return egg_; }
  AboutBox* aboutBox() const { return about_; }
  HelpWindow* helpWindow() const { return help_; }

  void ShowAbout();
  void ShowHelp();
  void ShowEgg();

 private:
  void ShowMainWindow();
  void ExitCommand();
  void ShowExitScreen();
  void End();

  Platform platform_;
  PictureIntervals intervals_;
  std::unique_ptr<MainWindow> main_window_;
  QPointer<StartScreen> start_up_splash_;
  QPointer<ExitScreen> exit_screen_;
  QPointer<Egg> egg_;
  QPointer<AboutBox> about_;
  QPointer<HelpWindow> help_;
};

}  // namespace parlavo
