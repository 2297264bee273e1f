#include "ui/main_window/main_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/streamed_run.h"
#include "engine/words/lookup.h"
#include "main_window_fixture.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "working_directory.h"

namespace parlavo {

class MainWindowTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  QPlainTextEdit* sptext() { return Child<QPlainTextEdit>("sptext"); }
  QPlainTextEdit* entext() { return Child<QPlainTextEdit>("entext"); }
  QString Label(const char* name) { return Child<QLabel>(name)->text(); }

  void Translate(const QString& text) {
    sptext()->setPlainText(text);
    QTest::mouseClick(Child<QPushButton>("cmdTranslate"), Qt::LeftButton);
    QVERIFY(test::WaitForTranslation(*form_));
  }
  // A run long enough to be stopped, too short for the question before it.
  void StartLongRun() {
    Translate(QStringLiteral("hola"));
    sptext()->setPlainText(QStringLiteral("hola mundo perro ").repeated(400000));
    QTest::mouseClick(Child<QPushButton>("cmdTranslate"), Qt::LeftButton);
  }

 private slots:
  void init() {
    // Each line is the English word, a colon and the Spanish word.
    QVERIFY(OpenMainWindow("hello:hola\r\nworld:mundo\r\ndog:perro\r\n"));
    // Sizes, focus and visibility are reliable once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  // Called after failed tests too. The window goes before the directory it works in.
  void cleanup() { CloseMainWindow(); }

  void opensAtItsLoadSizeWithTheDesignedGeometry() {
    // 15 twips a pixel at 96 dots per inch; 667 pixels are 10005 twips.
    QCOMPARE(form_->frameGeometry().size(), QSize(667, 600));
    // Twips over 15, rounded: the left edge is 120 / 15 = 8, the width (10005 / 2 + 25 - 250) / 15
    // = 318.5, shown as 319, and the height 6100 / 15 = 406.7, shown as 407.
    QCOMPARE(sptext()->geometry(), QRect(8, 48, 319, 407));
    QCOMPARE(entext()->geometry(), QRect(335, 48, 317, 407));
    QCOMPARE(Child<QPushButton>("cmdClear")->pos(), QPoint(564, 517));
    QCOMPARE(Child<QPushButton>("cmdTranslate")->pos(), QPoint(460, 517));
    QCOMPARE(Child<QPushButton>("cmdImp")->pos(), QPoint(610, 8));
    QCOMPARE(Child<QToolBar>("Toolbar1")->geometry(), QRect(8, 5, 145, 25));
    QCOMPARE(Child<QGroupBox>("Frame3")->pos(), QPoint(328, 502));
    QVERIFY(!Child<QProgressBar>("ProgressBar1")->isVisible());
    for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4"}) QVERIFY(Child<QGroupBox>(name)->isVisible());
    QVERIFY(Child<QRadioButton>("Option1")->isChecked());
    QCOMPARE(Child<QPushButton>("cmdTranslate")->text(), QStringLiteral("&Translate"));
    QCOMPARE(Child<QPushButton>("cmdClear")->text(), QStringLiteral("Clea&r"));
    QCOMPARE(Child<QPushButton>("cmdImp")->toolTip(), QStringLiteral("Improve Dictionary"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Parlavo"));
  }

  void narrowingHidesAndWideningRestores() {
    // The layout's limits are for the outer width, while resize() takes the width inside the
    // frame, so the difference is taken off below.
    const QSize frame = form_->frameGeometry().size() - form_->size();
    const auto set_outer_width = [&](int twips) {
      form_->resize(twips / 15 - frame.width(), form_->height());
      QCoreApplication::processEvents();
    };
    set_outer_width(7500);  // below 7915 and 8995, above 6715
    QVERIFY(!Child<QGroupBox>("Frame3")->isVisible());
    QVERIFY(!Child<QGroupBox>("Frame2")->isVisible());
    QVERIFY(Child<QGroupBox>("Frame4")->isVisible());
    // Below 5155, where the direction frame and the Improve button go, but above 3220, where
    // Translate would.
    set_outer_width(4500);
    QVERIFY(!Child<QGroupBox>("Frame1")->isVisible());
    QVERIFY(!Child<QPushButton>("cmdImp")->isVisible());
    QVERIFY(Child<QPushButton>("cmdTranslate")->isVisible());
    // Just above 8995, the highest of the limits, so everything is back.
    set_outer_width(9000);
    for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4"}) QVERIFY(Child<QGroupBox>(name)->isVisible());
    QVERIFY(Child<QPushButton>("cmdImp")->isVisible());
  }

  // The status line lies in the row between the boxes and the frames, over
  // no other control, at any size.
  void theStatusLineCoversNoControl() {
    for (const QSize size : {QSize(667, 600), QSize(1000, 760), QSize(420, 300)}) {
      form_->resize(size);
      QApplication::processEvents();
      const QRect status = Child<QStatusBar>("StatusBar1")->geometry();
      for (const char* name :
           {"sptext", "entext", "Frame1", "Frame2", "Frame3", "Frame4", "cmdTranslate", "cmdClear"}) {
        QWidget* control = Child<QWidget>(name);
        if (control->isVisible())
          QVERIFY2(!status.intersects(control->geometry()),
                   qPrintable(QStringLiteral("%1 at %2x%3").arg(name).arg(size.width()).arg(size.height())));
      }
    }
  }

  void heightNeverStaysBelowItsMinimum() {
    const QSize frame = form_->frameGeometry().size() - form_->size();
    // 2500 / 15 is 166 pixels of outer height, under the minimum of 3000 twips, so the window has
    // to grow back to 200.
    form_->resize(form_->width(), 2500 / 15 - frame.height());
    QCoreApplication::processEvents();
    QCOMPARE(form_->frameGeometry().height(), 200);
    QCOMPARE(sptext()->height(), 7);  // 100 twips
  }

  void toolbarButtonsAndMenuItemsReachTheSameOperation() {
    const std::pair<const char*, const char*> pairs[] = {{"Toolbar1_New", "new"},   {"Toolbar1_Open", "open"},
                                                         {"Toolbar1_Save", "save"}, {"Toolbar1_Cut", "cut"},
                                                         {"Toolbar1_Copy", "copy"}, {"Toolbar1_Paste", "paste"}};
    for (const auto& [button, item] : pairs) {
      QAction* action = Child<QAction>(item);
      // Button and menu item share one QAction, not two that do the same, so enabling, disabling
      // and triggering cannot drift apart.
      QCOMPARE(Child<QToolButton>(button)->defaultAction(), action);
      QVERIFY(std::ranges::any_of(form_->menuBar()->findChildren<QMenu*>(),
                                  [&](QMenu* m) { return m->actions().contains(action); }));
    }
    QTest::mouseClick(Child<QPushButton>("cmdImp"), Qt::LeftButton);
    // The editor has no window until it is first opened, hence the null check before the
    // visibility.
    QVERIFY(form_->dictionaryEditor()->window() && form_->dictionaryEditor()->window()->isVisible());
  }

  void focusStartsOnTranslateAndFollowsTheTabOrder() {
    // Keyboard focus exists only in an active window, so this has to come before the first look at
    // the focus widget.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), Child<QPushButton>("cmdTranslate"));
    // Starts after Translate, where the focus is now, and ends on it again, so the whole circle is
    // checked. Option2 is missing because Tab stops at the checked button of the pair. Tab also
    // has to leave the two text boxes instead of typing a tab.
    const char* order[] = {"cmdClear", "Option1", "cmdImp", "sptext", "entext", "cmdTranslate"};
    for (const char* name : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromUtf8(name));
    }
  }

  void translatesAndShowsTheFigures() {
    fake_.now = 1000;
    Translate(QStringLiteral("Hola, mundo.\nperro xyz"));
    // The comma and the full stop are dropped and the line break is kept. "xyz" has no entry and
    // passes through as it is. The three spaces at the end are the run's padding.
    QCOMPARE(entext()->toPlainText(), QStringLiteral("Hello world\ndog xyz   "));
    QCOMPARE(Label("Label3"), QStringLiteral("4"));
    // Three of the four words were found.
    QCOMPARE(Label("Label4"), QStringLiteral("75%"));
    // The fake clock stands still during the run.
    QCOMPARE(Label("Label5"), QStringLiteral("\n0 seconds"));
    QVERIFY(!Child<QProgressBar>("ProgressBar1")->isVisible());
    QCOMPARE(Child<QProgressBar>("ProgressBar1")->value(), Child<QProgressBar>("ProgressBar1")->maximum());
    QCOMPARE(form_->cursor().shape(), Qt::ArrowCursor);

    // Option2 turns the direction to English to Spanish. The dictionary has "dog" but not "dogs",
    // so the plural has to be worked out from that entry.
    Child<QRadioButton>("Option2")->setChecked(true);
    Translate(QStringLiteral("Hello dogs"));
    QCOMPARE(entext()->toPlainText(), QStringLiteral("Hola perros   "));
  }

  // Off as the window first starts; the Edit menu's check item keeps " ? !
  // . , ¿ ¡ at the words' edges, and is remembered between starts.
  void keptPunctuationIsAMenuChoiceRememberedBetweenStarts() {
    QVERIFY(Child<QMenu>("edit")->actions().contains(Child<QAction>("keepPunctuation")));
    Translate(QStringLiteral("¿Hola, mundo? (perro)"));
    // With the choice off the question marks and the comma go, but the parentheses stay.
    QCOMPARE(entext()->toPlainText(), QStringLiteral("Hello world (dog)   "));
    // The fixture's window was given no settings file, so it closes here and the two starts below
    // get a Platform that names one.
    CloseMainWindow();
    QTemporaryDir settings_folder;
    const QString settings = settings_folder.filePath(QStringLiteral("Parlavo.conf"));
    // The first start finds no settings and has the item off, then turns it on; the second must
    // find it on without being told.
    for (const bool remembered : {false, true}) {
      dir_ = std::make_unique<test::WorkingDirectory>("hello:hola\r\nworld:mundo\r\n");
      Platform platform = fake_.platform();
      // Both starts use the same file in a folder that outlives them, which is the one thing
      // carried from window to window.
      platform.settings_file = settings;
      form_ = std::make_unique<MainWindow>(platform);
      QVERIFY(form_->Load());
      form_->show();
      QAction* keep = Child<QAction>("keepPunctuation");
      QCOMPARE(keep->isChecked(), remembered);
      if (!remembered) keep->trigger();
      Translate(QStringLiteral("¿Hola, mundo?"));
      QCOMPARE(entext()->toPlainText(), QStringLiteral("¿Hello, world?   "));
      QCOMPARE(Label("Label3"), QStringLiteral("2"));  // the statistics are the same either way
      CloseMainWindow();
    }
    OpenMainWindow("hello:hola\r\n");  // for cleanup, as the other tests leave it
  }

  // Ctrl+Plus, Ctrl+Minus and Ctrl+wheel change both boxes' text size by a
  // point, Ctrl+0 brings back the designed size; the size is remembered.
  void theTextSizeChangesAndIsRemembered() {
    CloseMainWindow();
    QTemporaryDir settings_folder;
    const QString settings = settings_folder.filePath(QStringLiteral("Parlavo.conf"));
    const auto Open = [&] {
      dir_ = std::make_unique<test::WorkingDirectory>("hello:hola\r\n");
      Platform platform = fake_.platform();
      platform.settings_file = settings;
      form_ = std::make_unique<MainWindow>(platform);
      return form_->Load();
    };
    const auto Sizes = [&] { return QList<double>{sptext()->font().pointSizeF(), entext()->font().pointSizeF()}; };
    QVERIFY(Open());
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(Sizes(), (QList<double>{9.75, 9.75}));
    QTest::keyClick(form_.get(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(form_.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Sizes(), (QList<double>{11.75, 11.75}));
    QWheelEvent down(QPointF(5, 5), entext()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(entext()->viewport(), &down);
    QTest::keyClick(form_.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Sizes(), (QList<double>{9.75, 9.75}));
    QTest::keyClick(form_.get(), Qt::Key_Minus, Qt::ControlModifier);
    CloseMainWindow();
    QVERIFY(Open());
    QCOMPARE(Sizes(), (QList<double>{8.75, 8.75}));
    Child<QAction>("designedText")->trigger();
    QCOMPARE(Sizes(), (QList<double>{9.75, 9.75}));
    CloseMainWindow();
    OpenMainWindow("hello:hola\r\n");  // for cleanup, as the other tests leave it
  }

  // Translate as you type (off at first): a pause in typing translates the
  // text again, quietly; a keystroke cancels it; a translation the user
  // changed stays, marked stale; a text that would take long stays stale.
  void translateAsYouType() {
    CloseMainWindow();
    QVERIFY(OpenMainWindow("hello:hola\r\nworld:mundo\r\ndog:perro\r\n", 1000));  // 1,000 characters a second
    QAction* as_you_type = Child<QAction>("asYouType");
    QVERIFY(!as_you_type->isChecked());
    sptext()->setPlainText(QStringLiteral("hola"));
    QTest::qWait(TranslationController::kTypingPause * 2);
    QVERIFY(entext()->toPlainText().isEmpty());

    as_you_type->trigger();
    sptext()->setPlainText(QStringLiteral("hola"));
    sptext()->setPlainText(QStringLiteral("hola mundo"));  // the next keystroke, before the pause ends
    QTRY_COMPARE_WITH_TIMEOUT(entext()->toPlainText(), QStringLiteral("hello world   "), 5000);
    QVERIFY(fake_.messages.shown.empty());
    QVERIFY(!sptext()->isReadOnly());
    QCOMPARE(Label("Label3"), QStringLiteral("2"));

    // The user's own change of the translation is never replaced.
    entext()->setPlainText(QStringLiteral("hi world   "));
    sptext()->setPlainText(QStringLiteral("hola perro"));
    QTest::qWait(TranslationController::kTypingPause * 3);
    QCOMPARE(entext()->toPlainText(), QStringLiteral("hi world   "));
    QVERIFY(!Child<QLabel>("staleNote")->isHidden());

    // A text that would take over a tenth of a second stays stale.
    entext()->clear();
    sptext()->setPlainText(QStringLiteral("hola ").repeated(30));
    QTest::qWait(TranslationController::kTypingPause * 3);
    QVERIFY(entext()->toPlainText().isEmpty());
    sptext()->setPlainText(QStringLiteral("perro"));
    QTRY_COMPARE_WITH_TIMEOUT(entext()->toPlainText(), QStringLiteral("dog   "), 5000);
  }

  // A `phrases` file in the working folder (read again when it changes, as
  // `index` is): its phrases are taken whole while Edit > Use Phrases is on.
  void phrasesOfTheWorkingFolderAreTakenWhole() {
    QAction* use = Child<QAction>("usePhrases");
    QVERIFY(use->isChecked());
    QVERIFY(Child<QMenu>("edit")->actions().contains(use));
    // Written after the window has loaded, so the run below also shows that a new file is noticed
    // without a restart.
    test::WriteFile(Path("phrases"), "goodbye world:hola mundo\r\n");
    Translate(QStringLiteral("Hola mundo perro,\nhola\nmundo"));
    // "hola mundo" on one line is taken as the phrase, and its capital goes to "Goodbye". The same
    // two words with a line break between them are translated one by one.
    QCOMPARE(entext()->toPlainText(), QStringLiteral("Goodbye world dog\nhello\nworld   "));
    QCOMPARE(Label("Label4"), QStringLiteral("100%"));
    // Turns phrases off, and the same words then go through the dictionary singly.
    use->trigger();
    Translate(QStringLiteral("Hola mundo"));
    QCOMPARE(entext()->toPlainText(), QStringLiteral("Hello world   "));
  }

  // A `word-classes` file beside the phrases (read again when it changes)
  // puts an adjective after its noun; Edit > Word by Word Only keeps each
  // word in its place, with the same figures.
  void wordClassesOrderTheWordsUnlessWordByWord() {
    QAction* only = Child<QAction>("wordByWord");
    QVERIFY(!only->isChecked());
    QVERIFY(Child<QMenu>("edit")->actions().contains(only));
    Translate(QStringLiteral("Perro mundo"));
    QCOMPARE(entext()->toPlainText(), QStringLiteral("Dog world   "));
    test::WriteFile(Path("word-classes"), "es perro n\nes mundo adj\n");
    Translate(QStringLiteral("Perro mundo"));
    QCOMPARE(entext()->toPlainText(), QStringLiteral("World dog   "));
    only->trigger();
    Translate(QStringLiteral("Perro mundo"));
    QCOMPARE(entext()->toPlainText(), QStringLiteral("Dog world   "));
    QCOMPARE(Label("Label4"), QStringLiteral("100%"));
  }

  // The first start keeps the designed size; the next takes the size and
  // place the user left.
  void sizeAndPlaceAreRememberedBetweenStarts() {
    const QSize designed = form_->size();
    CloseMainWindow();
    QTemporaryDir settings_folder;
    Platform platform = fake_.platform();
    platform.settings_file = settings_folder.filePath(QStringLiteral("Parlavo.conf"));
    // Stands for one start of the program: a new directory and a new window, with the platform and
    // its settings file shared. The window before must be closed by then, since its directory is
    // replaced first.
    const auto start = [&] {
      dir_ = std::make_unique<test::WorkingDirectory>("hello:hola\r\n");
      form_ = std::make_unique<MainWindow>(platform);
      QVERIFY(form_->Load());
      form_->show();
      QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    };
    start();
    QCOMPARE(form_->size(), designed);
    form_->resize(designed - QSize(60, 40));  // the offscreen screen is hardly larger than the window
    form_->move(25, 15);
    // Read back from the window, not worked out, so that the comparison holds even if the window
    // system adjusts the place asked for.
    const QRect left = form_->geometry();
    CloseMainWindow();  // before the place rests: it is written as the window goes
    start();
    QCOMPARE(form_->geometry(), left);
  }

  void accentsSurviveBothWays() {
    // The dictionary from init has no accented words, so the window is opened again over one with
    // pairs that differ in the accent alone.
    CloseMainWindow();
    // Windows-1252: é \xE9, ñ \xF1, á \xE1, í \xED.
    QVERIFY(OpenMainWindow("the:el\r\nhe:\xE9l\r\nanus:ano\r\nyear:a\xF1o\r\ndad:pap\xE1\r\nmy:mi\r\n"));
    Translate(QStringLiteral("Él es mi papá, año ánimo"));
    // "Él" must find "he" and not "the", and "año" must find "year" and not the entry for "ano".
    // "ánimo" has no entry and keeps its accent.
    QCOMPARE(entext()->toPlainText(), QStringLiteral("He es my dad year ánimo   "));
    Child<QRadioButton>("Option2")->setChecked(true);
    Translate(QStringLiteral("He year DAD"));
    // The capitals of the source word carry over to accented letters: "He" gives "Él", and "DAD"
    // gives "PAPÁ" with a capital Á.
    QCOMPARE(entext()->toPlainText(), QStringLiteral("Él año PAPÁ   "));
  }

  // Leaving with unsaved text asks once: Save, Discard or Cancel; with
  // nothing unsaved it leaves at once.
  void leavingWithUnsavedTextAsks_data() {
    QTest::addColumn<bool>("closeBox");  // else File > Exit
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("left");
    // Both ways out must behave alike, so each case is run through the close box and through Exit.
    // The 0 in the row without text is a filler, as no box is shown to take it.
    for (bool close_box : {false, true}) {
      const char* how = close_box ? "close box" : "Exit";
      QTest::addRow("%s, nothing typed", how) << close_box << QString() << 0 << false << true;
      QTest::addRow("%s, Cancel", how) << close_box << "hola" << int(MessageAnswer::Cancel) << true << false;
      QTest::addRow("%s, Discard", how) << close_box << "hola" << int(MessageAnswer::No) << true << true;
      QTest::addRow("%s, Save", how) << close_box << "hola" << int(MessageAnswer::Yes) << true << true;
    }
  }
  void leavingWithUnsavedTextAsks() {
    QFETCH(bool, closeBox);
    QFETCH(QString, text);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, left);
    sptext()->setPlainText(text);
    fake_.messages.answers = {MessageAnswer(answer)};
    // Used when the answer is Save; in the other rows no file dialog should come up, and the path
    // stays in the queue.
    fake_.files.answers = {Path("saved.txt")};
    QSignalSpy exit_requested(form_.get(), &MainWindow::exitRequested);
    QSignalSpy unloading(form_.get(), &MainWindow::unloading);
    if (closeBox)
      form_->close();
    else
      form_->findChild<QAction*>(QStringLiteral("exit"))->trigger();
    QCOMPARE(fake_.messages.shown.size(), std::size_t(asked ? 1 : 0));
    if (asked) QCOMPARE(fake_.messages.shown[0].kind, MessageKind::SaveDiscardCancel());
    // The two ways out report differently: the close box by unloading, Exit by exitRequested.
    // Either comes once when the window may go and not at all after Cancel.
    QCOMPARE((closeBox ? unloading : exit_requested).size(), left ? 1 : 0);
    QCOMPARE(sptext()->toPlainText(), text);
    // Save must have written the file, and Discard and Cancel must not.
    QCOMPARE(QFile::exists(Path("saved.txt")), answer == int(MessageAnswer::Yes));
  }

  void menusShowTheStandardKeys() {
    const struct {
      const char* action;
      QKeySequence::StandardKey key;
    } keys[] = {{"new", QKeySequence::New},           {"open", QKeySequence::Open},
                {"save", QKeySequence::Save},         {"exit", QKeySequence::Quit},
                {"undo", QKeySequence::Undo},         {"redo", QKeySequence::Redo},
                {"cut", QKeySequence::Cut},           {"copy", QKeySequence::Copy},
                {"paste", QKeySequence::Paste},       {"selectAll", QKeySequence::SelectAll},
                {"help2", QKeySequence::HelpContents}};
    for (const auto& k : keys) {
      QAction* action = form_->findChild<QAction*>(QString::fromUtf8(k.action));
      QVERIFY2(action, k.action);
      // A standard key can have several bindings on one platform, and each must work. Where it has
      // none this loop checks nothing, which is why Ctrl+Q is checked by itself below.
      for (const QKeySequence& standard : QKeySequence::keyBindings(k.key))
        QVERIFY2(action->shortcuts().contains(standard), k.action);
    }
    // Ctrl+Q quits whatever the platform theme's Quit key is, if it has one.
    QVERIFY(
        form_->findChild<QAction*>(QStringLiteral("exit"))->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
  }

  void controlEnterTranslatesFromTheTextBox() {
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    sptext()->setFocus();
    // Typed, not set, so that Ctrl+Enter reaches the box in the state a user would leave it in.
    QTest::keyClicks(sptext(), QStringLiteral("hola"));
    QTest::keyClick(sptext(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(test::WaitForTranslation(*form_));
    QCOMPARE(entext()->toPlainText(), QStringLiteral("hello   "));
    QCOMPARE(sptext()->toPlainText(), QStringLiteral("hola"));  // no line break typed
  }

  // A click on a button or an option does its work and leaves the keyboard
  // in the box the user was typing in, so the next key goes into the box
  // and presses nothing. Tab still reaches the buttons.
  void aClickLeavesTheKeyboardInTheBox_data() {
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("box");
    QTest::newRow("Translate, typing in the original") << "cmdTranslate"
                                                       << "sptext";
    QTest::newRow("Translate, typing in the translation") << "cmdTranslate"
                                                          << "entext";
    QTest::newRow("Clear") << "cmdClear"
                           << "sptext";
    QTest::newRow("an option") << "Option2"
                               << "sptext";
  }
  void aClickLeavesTheKeyboardInTheBox() {
    QFETCH(QString, clicked);
    QFETCH(QString, box);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    sptext()->setPlainText(QStringLiteral("hola"));
    auto* typing = Child<QPlainTextEdit>(box.toUtf8().constData());
    typing->setFocus();
    QTest::mouseClick(Child<QWidget>(clicked.toUtf8().constData()), Qt::LeftButton);
    QVERIFY(test::WaitForTranslation(*form_));
    QCOMPARE(QApplication::focusWidget(), typing);
    const QString before = typing->toPlainText();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!form_->translating());
    QCOMPARE(typing->toPlainText().count(QLatin1Char(' ')), before.count(QLatin1Char(' ')) + 1);
    QVERIFY(fake_.messages.shown.empty());
  }

  // The direction by the keyboard, from the box the user types in.
  void altSAndAltNChooseTheDirection() {
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    sptext()->setFocus();
    QTest::keyClick(sptext(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(Child<QRadioButton>("Option2")->isChecked());  // the option is pressed for a moment first
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(Child<QRadioButton>("Option1")->isChecked());
    QCOMPARE(sptext()->toPlainText(), QString());
  }

  void altOReachesTheSourceBox() {
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The focus has to begin elsewhere, or the check after Alt+O would pass without the key doing
    // a thing.
    QCOMPARE(QApplication::focusWidget(), Child<QPushButton>("cmdTranslate"));
    QTest::keyClick(form_.get(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), sptext());
    QCOMPARE(Label("Label1"), QStringLiteral("&Original text:"));
  }

  void clearAndOpenCanBeUndone() {
    // Qt's setPlainText drops the undo history, so this text is where undo ends. Clear and Open
    // must replace the text as an edit, or there would be nothing to go back to.
    sptext()->setPlainText(QStringLiteral("mi texto"));
    sptext()->setFocus();
    QTest::mouseClick(Child<QPushButton>("cmdClear"), Qt::LeftButton);
    QCOMPARE(sptext()->toPlainText(), QString());
    // The focus returns to the source box before each undo, because the click on Clear can leave
    // it on the button.
    sptext()->setFocus();
    form_->findChild<QAction*>(QStringLiteral("undo"))->trigger();
    QCOMPARE(sptext()->toPlainText(), QStringLiteral("mi texto"));
    form_->findChild<QAction*>(QStringLiteral("redo"))->trigger();
    QCOMPARE(sptext()->toPlainText(), QString());
    // Brings the text back a second time, so that the open below has something to replace.
    form_->findChild<QAction*>(QStringLiteral("undo"))->trigger();

    QFile file(Path("other.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("otro texto");
    file.close();
    fake_.files.answers = {Path("other.txt")};
    fake_.messages.answers = {MessageAnswer::No};  // discard "mi texto", then undo brings it back
    form_->findChild<QAction*>(QStringLiteral("open"))->trigger();
    QCOMPARE(sptext()->toPlainText(), QStringLiteral("otro texto"));
    sptext()->setFocus();
    form_->findChild<QAction*>(QStringLiteral("undo"))->trigger();
    QCOMPARE(sptext()->toPlainText(), QStringLiteral("mi texto"));
    form_->findChild<QAction*>(QStringLiteral("selectAll"))->trigger();
    QCOMPARE(sptext()->textCursor().selectedText(), QStringLiteral("mi texto"));
  }

  // What a screen reader says for each control, read offscreen.
  void everyControlHasAnAccessibleName() {
    fake_.now = 1000;
    Translate(QStringLiteral("hola xyz"));
    // Asks Qt's accessibility interface directly, so no screen reader has to be running.
    const auto name = [](QWidget* widget) {
      return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(name(Child<QPushButton>("cmdImp")), QStringLiteral("Improve Dictionary"));
    QCOMPARE(name(sptext()), QStringLiteral("Original text"));
    QCOMPARE(name(entext()), QStringLiteral("Translated text"));
    // A figure alone would say nothing when read aloud, so each name is the caption with the
    // value: two words, one of them found, 50%.
    QCOMPARE(name(Child<QLabel>("Label3")), QStringLiteral("Word count: 2"));
    QCOMPARE(name(Child<QLabel>("Label4")), QStringLiteral("Accuracy: 50%"));
    QCOMPARE(name(Child<QLabel>("Label5")), QStringLiteral("Translation time: 0 seconds"));
    for (const char* button : {"cmdTranslate", "cmdClear"}) QVERIFY(!name(Child<QPushButton>(button)).isEmpty());
  }

  // On a small or highly scaled screen (QT_SCALE_FACTOR=2 in one run of these
  // tests) the first size fits the screen, and Translate and Clear are on it.
  void theFirstSizeFitsTheScreen() {
    // The part of the screen left free by task bars and docks.
    const QRect available = form_->screen()->availableGeometry();
    QVERIFY(form_->frameGeometry().width() <= available.width());
    QVERIFY(form_->frameGeometry().height() <= available.height());
    for (const char* button : {"cmdTranslate", "cmdClear"}) {
      QPushButton* b = Child<QPushButton>(button);
      // A button's position is relative to its parent, so it is mapped to the screen before the
      // comparison.
      const QRect on_screen(b->mapToGlobal(QPoint(0, 0)), b->size());
      QVERIFY2(available.contains(on_screen), button);
    }
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
      QCOMPARE(form_->frameGeometry().size(), QSize(667, 600));  // the designed size, where it fits
  }

  void emptyTextIsReported() {
    // A translation left from before, so the check below can tell that the box was emptied and not
    // merely empty all along.
    entext()->setPlainText(QStringLiteral("old"));
    Translate(QString());
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QCOMPARE(fake_.messages.shown[0].prompt, QStringLiteral("There is nothing here to translate."));
    QCOMPARE(fake_.messages.shown[0].title, QStringLiteral("Ostrel Software"));
    QCOMPARE(fake_.messages.shown[0].kind, MessageKind::Information());
    QCOMPARE(entext()->toPlainText(), QString());
    QVERIFY(!Child<QProgressBar>("ProgressBar1")->isVisible());
  }

  // The question comes only before a run that would take over two seconds
  // at the window's fixed rate (here 500 characters a second), whatever the
  // runs before it took: the same text always asks or never.
  void largeTextAsksFirst_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("1.8 s: no question") << 900 << false << false;
    QTest::newRow("2.2 s, answered No") << 1100 << true << false;
    QTest::newRow("2.2 s, answered Yes") << 1100 << true << true;
  }
  void largeTextAsksFirst() {
    QFETCH(int, length);
    QFETCH(bool, asked);
    QFETCH(bool, answerYes);
    CloseMainWindow();
    QVERIFY(OpenMainWindow("hello:hola\r\n", 500));
    // A slow run before (900 characters in 10 s) teaches nothing.
    sptext()->setPlainText(QString(897, QLatin1Char('h')));
    QTest::mouseClick(Child<QPushButton>("cmdTranslate"), Qt::LeftButton);
    fake_.now += 10;
    QVERIFY(test::WaitForTranslation(*form_));
    QVERIFY(fake_.messages.shown.empty());
    QCOMPARE(Label("Label5"), QStringLiteral("\n10 seconds"));
    const QString translation_before = entext()->toPlainText();

    fake_.messages.answers = {answerYes ? MessageAnswer::Yes : MessageAnswer::No};
    fake_.messages.while_shown = [this] { fake_.now += 12; };  // the question stays up 12 s
    Translate(QString(length - 3, QLatin1Char('a')));
    QCOMPARE(fake_.messages.shown.size(), std::size_t(asked ? 1 : 0));
    if (asked) {
      const auto& question = fake_.messages.shown[0];
      QCOMPARE(question.title, QStringLiteral("Processor warning!"));
      QCOMPARE(question.kind, MessageKind::WarningQuestionDefaultNo());
      QCOMPARE(question.prompt,
               QStringLiteral("This document is very large and will take a while to process. It is recommended "
                              "that you translate no more than one page of text at a time. Do you wish to "
                              "continue?"));
    }
    if (asked && !answerYes) {  // what was shown stays
      QCOMPARE(entext()->toPlainText(), translation_before);
      QCOMPARE(Label("Label3"), QStringLiteral("1"));
      QCOMPARE(Label("Label5"), QStringLiteral("\n10 seconds"));
    } else {  // the run's own time, not the question's
      QCOMPARE(entext()->toPlainText().size(), length);
      QCOMPARE(Label("Label5"), QStringLiteral("\n0 seconds"));
    }
    QVERIFY(!Child<QProgressBar>("ProgressBar1")->isVisible());
    QCOMPARE(form_->cursor().shape(), Qt::ArrowCursor);
  }

  void aRunLeavesTheWindowUsableAndEscStopsIt() {
    StartLongRun();
    QVERIFY(form_->translating());
    QVERIFY(sptext()->isReadOnly());
    for (const char* control : {"cmdTranslate", "cmdClear", "Option1", "Option2"})
      QVERIFY2(!Child<QWidget>(control)->isEnabled(), control);
    for (const char* command : {"new", "open", "translateKey"})
      QVERIFY2(!Child<QAction>(command)->isEnabled(), command);
    QVERIFY(Child<QAction>("save")->isEnabled());
    QVERIFY(Child<QProgressBar>("ProgressBar1")->isVisible());

    QTest::keyClick(form_.get(), Qt::Key_Escape);
    QVERIFY(test::WaitForTranslation(*form_));
    // The translation and figures from before the run are back, still older than the text.
    QCOMPARE(entext()->toPlainText(), QStringLiteral("hello   "));
    QVERIFY(!Child<QLabel>("staleNote")->isHidden());
    QCOMPARE(Label("Label3"), QStringLiteral("1"));
    QVERIFY(!sptext()->isReadOnly());
    for (const char* control : {"cmdTranslate", "cmdClear", "Option1", "Option2"})
      QVERIFY2(Child<QWidget>(control)->isEnabled(), control);
    for (const char* command : {"new", "open", "translateKey"}) QVERIFY2(Child<QAction>(command)->isEnabled(), command);
    QVERIFY(!Child<QProgressBar>("ProgressBar1")->isVisible());
  }

  // The window's run is the threaded one: a text of many parts comes out
  // as one thread translates it.
  void aTextOfManyLinesTranslatesAsOnOneThread() {
    const QString text = QStringLiteral("Hola, mundo. (perro) holas\n").repeated(30000);
    Translate(text);
    StreamedRun one(form_->dictionary(), Direction::SpanishToEnglish, LineBreaks::Lf);
    std::u32string expected;
    one.Feed(text.toStdU32String(), expected);
    one.Finish(expected);
    QCOMPARE(entext()->toPlainText(), QString::fromStdU32String(expected) + QStringLiteral("   "));
    QCOMPARE(Label("Label3"), QString::number(one.WordCount()));
  }

  // Save during a run writes the translation shown before it (what a stop
  // puts back), not the box emptied for the run.
  void savingDuringARunSavesWhatWasShownBefore() {
    StartLongRun();
    QVERIFY(form_->translating());
    fake_.files.answers = {Path("during.txt")};
    fake_.messages.answers = {MessageAnswer::No};  // older than the text: save it as it is
    QVERIFY(form_->SaveDocument());
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QCOMPARE(fake_.messages.shown[0].kind, MessageKind::TranslateSaveAsItIsCancel());
    QVERIFY(test::ReadFile(Path("during.txt")).endsWith("=============\r\nhello   \r\n"));
    form_->StopTranslation();
    QVERIFY(test::WaitForTranslation(*form_));
  }

  void aRunThatIsLeftAloneCompletes() {
    StartLongRun();
    QVERIFY(test::WaitForTranslation(*form_));
    // 400,000 times three words, and one more for the padding.
    QCOMPARE(Label("Label3"), QStringLiteral("1200001"));  // as a run counts, with the padding
    QVERIFY(entext()->toPlainText().startsWith(QStringLiteral("hello world dog hello")));
  }

  void closingDuringARunAsksThenStopsIt() {
    StartLongRun();
    // Replaces whatever StartLongRun left in the queue, so the answer goes to the right question.
    fake_.messages.answers = {MessageAnswer::No};  // discard the unsaved text
    QVERIFY(form_->close());
    // The last box shown, since the question about the large text can stand before it.
    QCOMPARE(fake_.messages.shown.back().kind, MessageKind::SaveDiscardCancel());
    // Closing hides the window but does not destroy it, so its boxes can still be read.
    QVERIFY(test::WaitForTranslation(*form_));
    QCOMPARE(entext()->toPlainText(), QStringLiteral("hello   "));  // stopped, not completed
  }

  // The translation shown before the run is what the question is about:
  // the run stops before it is asked, so however long the question stays
  // up, what is saved is what the question was about.
  void savingWhenLeavingMidRunSavesWhatWasShownBefore() {
    StartLongRun();
    const QString path = Path("saved.txt");
    fake_.files.answers = {path};
    // Save, then (the translation shown is older than the text) save it as it is.
    fake_.messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    bool stopped_while_asked = false;
    fake_.messages.while_shown = [&] {
      // A run going on would end meanwhile.
      stopped_while_asked = QTest::qWaitFor([&] { return !form_->translating(); }, 20000);
      stopped_while_asked = stopped_while_asked && entext()->toPlainText() == QStringLiteral("hello   ");
    };
    QVERIFY(form_->close());
    QVERIFY(stopped_while_asked);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.contains("hola mundo perro"));
    QVERIFY(bytes.endsWith("hello   \r\n") || bytes.endsWith("hello   "));
  }

  // Another window or an editor saved `index`: the next run uses it.
  void aDictionaryChangedOnDiskIsReadBeforeTheNextRun() {
    Translate(QStringLiteral("gato"));
    QCOMPARE(entext()->toPlainText(), QStringLiteral("gato   "));
    const std::filesystem::path index = QFile::encodeName(Path("index")).toStdString();
    // Taken before the file is written and set two seconds later afterwards. Two writes close
    // together could otherwise carry the same time on a coarse file system, and the change would
    // not be seen.
    const auto before = std::filesystem::last_write_time(index);
    test::WriteFile(Path("index"), "cat:gato\r\nhello:hola\r\n");
    std::filesystem::last_write_time(index, before + std::chrono::seconds(2));
    Translate(QStringLiteral("gato hola"));
    QCOMPARE(entext()->toPlainText(), QStringLiteral("cat hello   "));
    // Reading the dictionary again is silent when it works.
    QVERIFY(fake_.messages.shown.empty());
  }

  void aChangedDictionaryThatCannotBeReadKeepsTheOneInUseAndSaysSoOnce() {
    // A folder takes the place of the file: the name still exists, but it cannot be read as a
    // dictionary.
    QVERIFY(QFile::remove(Path("index")));
    QVERIFY(QDir().mkdir(Path("index")));
    // Both runs translate with the dictionary in memory, and the count below shows that the second
    // did not repeat the message.
    for (int run = 0; run < 2; ++run) {
      Translate(QStringLiteral("hola"));
      QCOMPARE(entext()->toPlainText(), QStringLiteral("hello   "));
    }
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QVERIFY(fake_.messages.shown[0].prompt.contains(QStringLiteral("changed on disk")));
  }

  void clearEmptiesEverything() {
    Translate(QStringLiteral("hola"));
    // Set away from the default, to show that Clear leaves the direction as the user chose it.
    Child<QRadioButton>("Option2")->setChecked(true);
    QTest::mouseClick(Child<QPushButton>("cmdClear"), Qt::LeftButton);
    QCOMPARE(sptext()->toPlainText(), QString());
    QCOMPARE(entext()->toPlainText(), QString());
    for (const char* label : {"Label3", "Label4", "Label5"}) QCOMPARE(Label(label), QString());
    QVERIFY(Child<QRadioButton>("Option2")->isChecked());
  }

  // The first start keeps the built dictionary's image beside the running
  // window; the next start reads it instead of building.
  void aLargeDictionaryIsReadFromItsImageAtTheNextStart() {
    // One entry with a known answer, then numbered filler up to about 1.1 MB.
    QByteArray index("house:casa\r\n");
    for (int i = 0; index.size() < 1100 * 1024; ++i)
      index += "english" + QByteArray::number(i) + ":spanish" + QByteArray::number(i) + "\r\n";
    test::WorkingDirectory dir(index);
    // Outside the loop, so the second start finds what the first one left.
    QTemporaryDir cache;
    for (int start = 0; start < 2; ++start) {
      test::FakePlatform fake;
      Platform platform = fake.platform();
      platform.dictionary_cache = cache.path().toStdString();
      {
        MainWindow form(platform);
        // Loaded apart from the window and then moved into it, so the session can be asked about
        // its image before the window owns it.
        DictionarySession::Loaded loaded = DictionarySession::Load(platform.dictionary_cache, {});
        // Read from the image, the file is not wanted as one again; an image
        // that failed to read would be built from the file and wanted.
        QCOMPARE(loaded.session.ImageWanted(), start == 0);
        QVERIFY(form.Load(std::move(loaded)));
        // The answer must be the same whether the dictionary was built from the file or read from
        // the image.
        QCOMPARE(LookupWord(form.dictionary(), U"casa", Direction::SpanishToEnglish).text, std::u32string(U"house"));
      }  // the window waits for its image as it goes
      // Counted after the window is gone, when the image has been written. Still one after the
      // second start means no further image was added.
      QCOMPARE(QDir(cache.path()).entryList({QStringLiteral("index-*.image")}, QDir::Files).size(), 1);
    }
  }

  void missingDictionaryIsReported() {
    // A folder without an `index`. The test makes its own fakes and window here, because the
    // fixture's window has already loaded a dictionary.
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    test::FakePlatform fake;
    MainWindow form(fake.platform());
    // Load reports the failure by its result as well as by a box, so the caller can give up on the
    // window.
    QVERIFY(!form.Load());
    QCOMPARE(fake.messages.shown.size(), std::size_t(1));
    const QString prompt = fake.messages.shown[0].prompt;
    QVERIFY2(prompt.contains(QStringLiteral("\"index\" was not found")), qPrintable(prompt));
    // The message must name the folder that was searched, written the way the platform writes
    // paths, with backslashes on Windows.
    QVERIFY2(prompt.contains(QDir::toNativeSeparators(QDir::currentPath())), qPrintable(prompt));
  }
};

}  // namespace parlavo

// Provides main() with the QApplication that widgets need; the .moc file below carries the slot
// table by which Qt Test finds the tests.
QTEST_MAIN(parlavo::MainWindowTest)
#include "main_window_test.moc"
