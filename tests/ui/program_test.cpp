/*
 * Drives the whole Program on a FakePlatform and checks when its windows appear, hide and are
 * destroyed, from the splash to the exit screen. A test normally calls Start(), which waits for a
 * visible main window, then works it through named actions and simulated mouse and key events.
 * Messages and exit codes land in fake_.messages and fake_.ended, so the test process lives on
 * after the program has "ended" and its windows can still be inspected. Windows that may be
 * deleted are held in QPointer, which turns null on deletion.
 */
#include "ui/app/program.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>

#include "fake_platform.h"
#include "main_window_fixture.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/main_window/main_window.h"
#include "working_directory.h"

namespace parlavo {
namespace {

// Records, at each hiding of the watched window, whether a condition held.
class HideWatcher : public QObject {
 public:
  // The filter sees an event before the watched widget does, so the condition is sampled during
  // the hiding and not after it. Qt drops the filter when either object is destroyed, so a watcher
  // on the stack needs no removal.
  HideWatcher(QWidget* watched, std::function<bool()> condition) : condition_(std::move(condition)) {
    watched->installEventFilter(this);
  }
  std::vector<bool> seen;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false below passes the event on to the widget, so watching does not change how it
    // hides.
    if (event->type() == QEvent::Hide) seen.push_back(condition_());
    return false;
  }

 private:
  std::function<bool()> condition_;
};

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT

 private:
  // Members are destroyed in reverse order, so the program goes before the fake platform it was
  // built on. cleanup() keeps the same order for the folder.
  std::unique_ptr<test::WorkingDirectory> dir_;
  test::FakePlatform fake_;
  std::unique_ptr<Program> program_;

  // Starts the program and waits for its main window.
  MainWindow* Start(PictureIntervals intervals = {}) {
    program_ = std::make_unique<Program>(fake_.platform(), intervals);
    program_->Start();
    // Waiting runs the event loop, which the splash timer needs. mainWindow() is null while the
    // splash is up, hence the null test before isVisible(). A method that returns a value cannot
    // use QVERIFY, so a timeout aborts through qFatal.
    if (!QTest::qWaitFor([&] { return program_->mainWindow() && program_->mainWindow()->isVisible(); }))
      qFatal("the main window did not come up");
    return program_->mainWindow();
  }
  template <typename T>
  T* Child(const char* name) {
    // The search goes through all descendants and matches both name and type: an action asked for
    // as a QPushButton is not found.
    T* child = program_->mainWindow()->findChild<T*>(QString::fromUtf8(name));
    if (!child) qFatal("no child %s", name);
    return child;
  }
  void Trigger(const char* action) { Child<QAction>(action)->trigger(); }
  QWidget* ClientArea() { return Child<QWidget>("clientArea"); }
  // QPoint{} is (0, 0), which isNull() reports as null, so the default means the widget's centre.
  // The exact top left corner therefore cannot be asked for.
  void DoubleClick(QWidget* widget, QPoint at = {}) {
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
  }
  // A point of the client area where no control lies.
  QPoint BarePoint() {
    // Halfway across and 12 pixels down: a width of 600 gives (300, 12). childAt() guards the
    // choice, so a layout that puts a control there stops the test instead of misleading it.
    const QPoint point(ClientArea()->width() / 2, 12);
    if (ClientArea()->childAt(point)) qFatal("the chosen point is not bare");
    return point;
  }

 private slots:
  // Qt Test runs init() and cleanup() around each test, and around each row of a test with data,
  // so no row sees the messages or exit codes of another.
  void init() {
    dir_ = std::make_unique<test::WorkingDirectory>("hello:hola\r\n");
    fake_ = {};
  }
  void cleanup() {
    program_.reset();
    dir_.reset();
  }

  void splashComesFirstAndGoesOnceTheMainWindowIsShown() {
    // Start() would wait until the splash is over, so the program is built by hand here.
    program_ = std::make_unique<Program>(fake_.platform(), PictureIntervals{.splash = 50});
    program_->Start();
    QPointer<StartScreen> splash = program_->startUpSplash();
    QVERIFY(splash && splash->isVisible());
    QVERIFY(!program_->mainWindow());
    QCOMPARE(splash->timer()->interval(), 50);
    // The condition looks the main window up again at each hiding, as it does not exist yet.
    // Expecting exactly {true} catches a gap between the windows, {false}, as well as a second
    // hiding, {true, true}.
    HideWatcher watcher(splash, [&] { return program_->mainWindow() && program_->mainWindow()->isVisible(); });

    QTRY_VERIFY(!splash);
    QCOMPARE(watcher.seen, std::vector<bool>{true});
    QVERIFY(program_->mainWindow()->isVisible());
    QVERIFY(fake_.messages.shown.empty());
    QVERIFY(fake_.ended.empty());
  }

  void theSplashTimersRealIntervalIsOneMillisecond() {
    StartScreen splash;
    QCOMPARE(splash.timer()->interval(), kSplashInterval);
    QCOMPARE(kSplashInterval, 1);
    // The other tests pass their own intervals for these two screens, so the real values are
    // pinned here.
    QCOMPARE(kExitScreenInterval, 3000);
    QCOMPARE(kEggInterval, 3000);
    QVERIFY(splash.timer()->isActive());
  }

  void missingDictionaryIsReportedOverTheSplashAndEndsTheProgram() {
    // The relative name resolves in the test's working directory. The file must go before Start()
    // so that loading fails.
    QFile::remove(QStringLiteral("index"));
    program_ = std::make_unique<Program>(fake_.platform());
    program_->Start();
    // Comparing the whole list also fails if the program ends twice or with another code.
    QTRY_COMPARE(fake_.ended, std::vector<int>{1});
    QCOMPARE(fake_.messages.shown.size(), std::size_t{1});
    QVERIFY(fake_.messages.shown[0].prompt.contains(QStringLiteral("\"index\"")));
    QVERIFY(program_->startUpSplash() && program_->startUpSplash()->isVisible());
    // The main window object exists by now, but it must not have been shown.
    QVERIFY(!program_->mainWindow()->isVisible());
  }

  void exitHidesTheMainWindowAndEndsBehindTheExitScreen() {
    MainWindow* form = Start({.exit_screen = 100});
    QSignalSpy unloading(form, &MainWindow::unloading);
    form->dictionaryEditor()->Show();
    QPointer<DictionaryEditorWindow> dialog = form->dictionaryEditor()->window();

    Trigger("exit");
    // trigger() runs its slots before returning, so the hiding can be checked without waiting.
    QVERIFY(!form->isVisible());
    QPointer<ExitScreen> screen = program_->exitScreen();
    QVERIFY(screen && screen->isVisible());
    QVERIFY(dialog && dialog->isVisible());  // stays until the end
    QTRY_COMPARE(fake_.ended, std::vector<int>{0});
    QVERIFY(!screen->isVisible());
    QVERIFY(dialog && dialog->isVisible());

    // The end destroys what is left without running any closing step.
    program_.reset();
    // The spy outlives the form and keeps its count. Zero sets this path apart from close(), which
    // emits the signal once in the closing test below.
    QCOMPARE(unloading.count(), 0);
    QVERIFY(!dialog);
    QVERIFY(!screen);
  }

  // A click or any key on the exit screen ends the program at once, once.
  void aClickOrAKeySkipsTheExitScreen_data() {
    QTest::addColumn<bool>("click");
    QTest::newRow("a click") << true;
    QTest::newRow("a key") << false;
  }
  void aClickOrAKeySkipsTheExitScreen() {
    QFETCH(bool, click);
    // A minute is far beyond the length of the test, so only the click or key can have ended the
    // program.
    Start({.exit_screen = 60000});
    Trigger("exit");
    QPointer<ExitScreen> screen = program_->exitScreen();
    QVERIFY(screen && QTest::qWaitForWindowExposed(screen));
    if (click)
      QTest::mouseClick(screen, Qt::LeftButton);
    else
      QTest::keyClick(screen, Qt::Key_Space);
    QCOMPARE(fake_.ended, std::vector<int>{0});
    // The fake end leaves the screen alive, so a second key can still reach it. The list must stay
    // {0} and not become {0, 0}.
    QTest::keyClick(screen, Qt::Key_Space);
    QCOMPARE(fake_.ended, std::vector<int>{0});
  }

  void closingClosesTheDictionaryDialogButLeavesHelpOpen() {
    MainWindow* form = Start({.exit_screen = 100});
    QSignalSpy unloading(form, &MainWindow::unloading);
    form->dictionaryEditor()->Show();
    QPointer<DictionaryEditorWindow> dialog = form->dictionaryEditor()->window();
    Trigger("help2");
    QPointer<HelpWindow> help = program_->helpWindow();

    QVERIFY(form->close());
    QCOMPARE(unloading.count(), 1);
    QVERIFY(!form->dictionaryEditor()->window());
    QVERIFY(program_->exitScreen()->isVisible());
    QVERIFY(help && help->isVisible());
    QTRY_COMPARE(fake_.ended, std::vector<int>{0});
    QVERIFY(help && help->isVisible());
    // Either outcome is accepted: the dialog may be deleted already or merely hidden.
    QVERIFY(!dialog || !dialog->isVisible());
  }

  void hiddenPictureOnlyFromTheBareSurface() {
    Start({.egg = 10000});
    const char* controls[] = {"sptext", "entext", "cmdTranslate", "cmdClear", "cmdImp",  "Frame1",
                              "Frame2", "Label1", "Label2",       "Toolbar1", "Option1", "Image1"};
    for (const char* name : controls) {
      QWidget* control = Child<QWidget>(name);
      DoubleClick(control, control->rect().center());
      QVERIFY2(!program_->hiddenPicture(), name);
    }
    QStatusBar* status = Child<QStatusBar>("StatusBar1");
    DoubleClick(status, QPoint(status->width() / 2, status->height() / 2));
    QVERIFY(!program_->hiddenPicture());

    // The counterpart to the refusals above: without it they would also pass if the picture never
    // opened at all.
    DoubleClick(ClientArea(), BarePoint());
    QVERIFY(program_->hiddenPicture() && program_->hiddenPicture()->isVisible());
  }

  void aSecondDoubleClickDoesNotLengthenTheHiddenPicturesTime() {
    Start({.egg = 10000});
    DoubleClick(ClientArea(), BarePoint());
    QPointer<Egg> egg = program_->hiddenPicture();
    QVERIFY(egg);
    QTest::qWait(300);
    DoubleClick(ClientArea(), BarePoint());
    QCOMPARE(program_->hiddenPicture(), egg.data());
    // After 300 ms about 9700 of the 10000 remain. The bound of 9750 leaves 50 ms of slack, while
    // a restarted timer would show nearly 10000 and fail.
    QVERIFY(egg->timer()->remainingTime() <= 10000 - 250);
  }

  void hiddenPictureClosesAtItsTickAndComesBackFresh() {
    Start({.egg = 50});
    DoubleClick(ClientArea(), BarePoint());
    QPointer<Egg> first = program_->hiddenPicture();
    QTRY_VERIFY(!first);
    DoubleClick(ClientArea(), BarePoint());
    QVERIFY(program_->hiddenPicture() && program_->hiddenPicture()->isVisible());
  }

  // Each window opened over the main window, by its button or its menu
  // item, gives the keyboard back to the box it was in when it closes.
  void closingAWindowGivesTheKeyboardBack_data() {
    QTest::addColumn<QString>("opener");  // the button clicked, or the menu item chosen
    QTest::addColumn<QString>("window");
    QTest::newRow("Improve Dictionary, by the book button") << "cmdImp"
                                                            << "Form2";
    QTest::newRow("Improve Dictionary, by the menu") << "improveDictionary"
                                                     << "Form2";
    // Action and window share this name; the action is looked up by type, and the name is then
    // compared with the active window's.
    QTest::newRow("Dictionary") << "dictionaryWindow"
                                << "dictionaryWindow";
    QTest::newRow("About") << "about"
                           << "frmAbout";
    QTest::newRow("Help") << "help2"
                          << "Form3";
  }
  void closingAWindowGivesTheKeyboardBack() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    MainWindow* form = Start();
    form->activateWindow();
    // Keyboard focus takes effect only in an active window, so this wait must come before
    // setFocus().
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* box = Child<QPlainTextEdit>("entext");
    box->setFocus();
    // Of the openers only cmdImp is a button; the rest find no QPushButton and are triggered as
    // actions.
    if (auto* button = form->findChild<QPushButton*>(opener))
      QTest::mouseClick(button, Qt::LeftButton);
    else
      Trigger(opener.toUtf8().constData());
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != form);
    QWidget* opened = QApplication::activeWindow();
    QCOMPARE(opened->objectName(), window);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));  // typed into the window, if anywhere
    opened->close();
    QTRY_COMPARE(QApplication::activeWindow(), form);
    QCOMPARE(QApplication::focusWidget(), box);
  }

  void aboutAndHelpOpenOnceAndLeaveTheMainWindowUsable() {
    MainWindow* form = Start();
    Trigger("about");
    QPointer<AboutBox> about = program_->aboutBox();
    Trigger("about");
    QCOMPARE(program_->aboutBox(), about.data());
    Trigger("help2");
    QPointer<HelpWindow> help = program_->helpWindow();
    Trigger("help2");
    QCOMPARE(program_->helpWindow(), help.data());
    // Counting the children shows that the second trigger did not leave another box behind the one
    // returned.
    QCOMPARE(form->findChildren<AboutBox*>().size(), 1);
    QCOMPARE(form->findChildren<HelpWindow*>().size(), 1);
    QVERIFY(about->isVisible() && help->isVisible());
    QVERIFY(!about->isModal());

    Child<QPlainTextEdit>("sptext")->setPlainText(QStringLiteral("hola"));
    QTest::mouseClick(Child<QPushButton>("cmdTranslate"), Qt::LeftButton);
    QVERIFY(test::WaitForTranslation(*form));
    QCOMPARE(Child<QPlainTextEdit>("entext")->toPlainText().trimmed(), QStringLiteral("hello"));

    // Closed, they are created afresh.
    about->close();
    // Deletion may wait for the event loop, hence the retry. Only after it does the next trigger
    // prove that a new box is made.
    QTRY_VERIFY(!about);
    Trigger("about");
    QVERIFY(program_->aboutBox());
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::ProgramTest)
#include "program_test.moc"
