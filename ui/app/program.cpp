#include "ui/app/program.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <csignal>

#include "ui/main_window/main_window.h"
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
  ShowInFront(window);
}

}  // namespace

Program::Program(Platform platform, PictureIntervals intervals)
    : platform_(std::move(platform)), intervals_(intervals) {
  // Under a file-size limit smaller than a saved document or the dictionary,
  // the write fails (EFBIG) and is reported as any other, instead of ending
  // the program with the user's unsaved text.
  std::signal(SIGXFSZ, SIG_IGN);
}

// Whatever is still open goes without running a closing step of its own.
Program::~Program() {
  delete start_up_splash_.data();
  delete exit_screen_.data();
  delete egg_.data();
  main_window_.reset();  // takes the About box and the Help window with it
}

void Program::Start() {
  start_up_splash_ = new StartScreen(intervals_.splash);
  connect(start_up_splash_, &StartScreen::ticked, this, &Program::ShowMainWindow);
  start_up_splash_->ShowCentred();
}

// The dictionary loads on a thread of the pool while the splash stays on
// screen and paints; the main window shows when it is in.
void Program::ShowMainWindow() {
  main_window_ = std::make_unique<MainWindow>(platform_);
  MainWindow* form = main_window_.get();
  connect(form, &MainWindow::exitRequested, this, &Program::ExitCommand);
  connect(form, &MainWindow::unloading, this, &Program::ShowExitScreen);
  connect(form, &MainWindow::bareSurfaceDoubleClicked, this, &Program::ShowEgg);
  connect(form, &MainWindow::aboutRequested, this, &Program::ShowAbout);
  connect(form, &MainWindow::helpRequested, this, &Program::ShowHelp);
  auto* loading = new QFutureWatcher<DictionarySession::Loaded>(this);
  connect(loading, &QFutureWatcherBase::finished, this, [this, loading] {
    loading->deleteLater();
    if (!main_window_->Load(loading->result())) {
      platform_.end_program(1);  // the reason was shown over the splash
      return;
    }
    main_window_->show();
    start_up_splash_->close();
  });
  loading->setFuture(QtConcurrent::run(&DictionarySession::Load, platform_.dictionary_cache, platform_.installed_data));
}

// The main window only hides: its closing steps never run, and the
// Improve Dictionary dialog stays open until the end.
void Program::ExitCommand() {
  main_window_->hide();
  ShowExitScreen();
}

void Program::ShowExitScreen() {
  if (!exit_screen_) {
    exit_screen_ = new ExitScreen(intervals_.exit_screen);
    connect(exit_screen_, &ExitScreen::ticked, this, &Program::End);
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
    connect(egg_, &Egg::ticked, egg_, &QWidget::close);
  }
  egg_->ShowCentred();
}

void Program::ShowAbout() { ShowOnce(about_, main_window_.get()); }

void Program::ShowHelp() { ShowOnce(help_, main_window_.get()); }

}  // namespace parlavo
