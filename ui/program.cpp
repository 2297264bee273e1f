#include "ui/program.h"

#include "ui/main/form1.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {
namespace {

// Creates the window the first time, centred; then only brings it to the front.
template <typename Window>
void ShowOnce(QPointer<Window>& window, QWidget* parent) {
  if (!window) {
    window = new Window(parent);
    CentreOnScreen(window);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

Program::Program(Platform platform, PictureIntervals intervals)
    : platform_(std::move(platform)), intervals_(intervals) {}

// Whatever is still open goes without running a closing step of its own.
Program::~Program() {
  delete start_up_splash_.data();
  delete exit_screen_.data();
  delete egg_.data();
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

void Program::ShowAbout() { ShowOnce(about_, main_window_.get()); }

void Program::ShowHelp() { ShowOnce(help_, main_window_.get()); }

}  // namespace parlavo
