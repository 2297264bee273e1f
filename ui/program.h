#pragma once

// The program's windows from start to end: the splash brings up the main
// window, the main window's Exit, closing and double-click lead to the exit
// screen and the hidden picture, and its Help menu to the Help window and
// the About box. Each secondary window exists at most once.
#include <QObject>
#include <QPointer>
#include <memory>

#include "ui/platform/platform.h"
#include "ui/secondary/about_box.h"
#include "ui/secondary/help_window.h"
#include "ui/secondary/picture_windows.h"

namespace parlavo {

class Form1;

class Program : public QObject {
  Q_OBJECT

 public:
  explicit Program(Platform platform, PictureIntervals intervals = {});
  ~Program() override;

  // Creates the splash, the first window, and makes it visible.
  void Start();

  Form1* mainWindow() const { return main_window_.get(); }
  frmSplash* startUpSplash() const { return start_up_splash_; }
  splash* exitScreen() const { return exit_screen_; }
  Egg* hiddenPicture() const { return egg_; }
  frmAbout* aboutBox() const { return about_; }
  Form3* helpWindow() const { return help_; }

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
  std::unique_ptr<Form1> main_window_;
  QPointer<frmSplash> start_up_splash_;
  QPointer<splash> exit_screen_;
  QPointer<Egg> egg_;
  QPointer<frmAbout> about_;
  QPointer<Form3> help_;
};

}  // namespace parlavo
