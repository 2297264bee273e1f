#include "ui/program.h"

#include <QScreen>

#include "ui/main/form1.h"

namespace parlavo {
namespace {

template <typename Window>
void Destroy(QPointer<Window>& window) {
  delete window.data();
}

void CentreOnScreen(QWidget* window) {
  if (const QScreen* screen = window->screen()) {
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(screen->geometry().center());
    window->move(frame.topLeft());
  }
}

void BringToFront(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

Program::Program(Platform platform, PictureIntervals intervals)
    : platform_(std::move(platform)), intervals_(intervals) {}

// Whatever is still open goes without running a closing step of its own.
Program::~Program() {
  Destroy(start_up_splash_);
  Destroy(exit_screen_);
  Destroy(egg_);
  main_window_.reset();  // takes the About box and the Help window with it
}

void Program::Start() {
  start_up_splash_ = new frmSplash(intervals_.splash);
  connect(start_up_splash_, &frmSplash::Timer1Tick, this, &Program::ShowMainWindow);
  start_up_splash_->ShowCentred();
}

// The main window's load runs here, while the splash stays on screen.
void Program::ShowMainWindow() {
  start_up_splash_->WaitUntilPainted();
  main_window_ = std::make_unique<Form1>(platform_);
  Form1* form = main_window_.get();
  connect(form, &Form1::exitRequested, this, &Program::ExitCommand);
  connect(form, &Form1::unloading, this, &Program::ShowExitScreen);
  connect(form, &Form1::bareSurfaceDoubleClicked, this, &Program::ShowEgg);
  connect(form, &Form1::aboutRequested, this, &Program::ShowAbout);
  connect(form, &Form1::helpRequested, this, &Program::ShowHelp);
  if (!form->Form_Load()) {
    platform_.end_program(1);  // the reason was shown over the splash
    return;
  }
  form->show();
  start_up_splash_->close();
}

// The main window only hides: its closing steps never run, and the
// Improve Dictionary dialog stays open until the end.
void Program::ExitCommand() {
  main_window_->hide();
  ShowExitScreen();
}

void Program::ShowExitScreen() {
  if (!exit_screen_) {
    exit_screen_ = new splash(intervals_.exit_screen);
    connect(exit_screen_, &splash::Timer1Tick, this, &Program::End);
  }
  exit_screen_->ShowCentred();
}

void Program::End() {
  exit_screen_->hide();
  platform_.end_program(0);
}

void Program::ShowEgg() {
  if (!egg_) {
    egg_ = new Egg(intervals_.egg);
    connect(egg_, &Egg::Timer1Tick, egg_, &QWidget::close);
  }
  egg_->ShowCentred();
}

void Program::ShowAbout() {
  if (!about_) {
    about_ = new frmAbout(main_window_.get());
    CentreOnScreen(about_);
  }
  BringToFront(about_);
}

void Program::ShowHelp() {
  if (!help_) {
    help_ = new Form3(main_window_.get());
    CentreOnScreen(help_);
  }
  BringToFront(help_);
}

}  // namespace parlavo
