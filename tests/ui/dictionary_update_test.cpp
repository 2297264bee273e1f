// The dictionary update against the file as others leave it: a second
// Parlavo saving at the same time, an editor's lines, Linux line ends, UTF-8,
// a shared file's owner and group.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "main_window_fixture.h"
#include "reference/translation_run.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/main_window/main_window.h"
#include "working_directory.h"

namespace parlavo {

// There is no init(): each test picks its own file content. Tests that need the window call
// OpenMainWindow, while those where child processes do all the work only create dir_. In both
// cases the final bytes of the index file are the main evidence.
class DictionaryUpdateTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // Types a pair into Improve Dictionary and presses Save and Exit.
  void SavePair(const QString& english, const QString& spanish) {
    form_->dictionaryEditor()->Show();
    DictionaryEditorWindow* dialog = form_->dictionaryEditor()->window();
    dialog->englishBox->setText(english);
    dialog->spanishBox->setText(spanish);
    // Returns once the update has ended, whether it was written, failed or was cancelled. While it
    // waits for a lock, events are still handled, and the lock tests rely on that for their
    // timers.
    form_->dictionaryEditor()->SaveAndExit();
  }
  // The helper program has to lie beside this test's executable. It takes the index path, one pair
  // and, optionally, a shell command that plays the editor.
  static QString ChildProgram() { return QCoreApplication::applicationDirPath() + QStringLiteral("/add_pair_child"); }
  // Runs a whole translation over the dictionary in memory, so it shows whether the window
  // reloaded what the update wrote. Trimming removes the spaces around the run's output.
  QString Translate(const QString& word) {
    TranslationRun run;
    run.Start(word.toStdU32String(), Direction::SpanishToEnglish);
    run.TranslateAll(form_->dictionary());
    return QString::fromStdU32String(run.Output()).trimmed();
  }

 private slots:
  void cleanup() { CloseMainWindow(); }

  void linesAnEditorAddedMeanwhileAreKept() {
    QVERIFY(OpenMainWindow("dog:perro\r\n"));
    QFile index(Path("index"));
    // The window has already loaded its one line, so cat:gato exists only on disk. An update that
    // wrote from memory would lose it.
    QVERIFY(index.open(QIODevice::Append));
    index.write("cat:gato\r\n");
    index.close();
    SavePair(QStringLiteral("sun"), QStringLiteral("sol"));
    QCOMPARE(test::ReadFile(Path("index")), QByteArray("sun:sol\r\ndog:perro\r\ncat:gato\r\n"));
    QCOMPARE(Translate(QStringLiteral("gato")), QStringLiteral("cat"));  // reloaded from what was written
    QCOMPARE(fake_.messages.shown.back().prompt, QStringLiteral("Update complete!"));
  }

  void twoProgramsSavingAtOnceKeepEachOthersPairs() {
    QVERIFY(OpenMainWindow("dog:perro\r\n"));
    const QString child = ChildProgram();
    std::vector<std::unique_ptr<QProcess>> others;
    for (int i = 0; i < 6; ++i) {
      others.push_back(std::make_unique<QProcess>());
      // arg(i) fills both places, so the children add w0:p0 to w5:p5, and each pair can be
      // recognised later.
      others.back()->start(child, {Path("index"), QStringLiteral("w%1:p%1").arg(i)});
    }
    SavePair(QStringLiteral("sun"), QStringLiteral("sol"));  // its wait lets some finish
    for (auto& other : others) {
      // waitForFinished() returns false for a process that has already ended, so the state has to
      // be looked at first.
      QVERIFY(other->state() == QProcess::NotRunning || other->waitForFinished(30000));
      QCOMPARE(other->exitCode(), 0);
    }
    const QByteArray after = test::ReadFile(Path("index"));
    for (const char* line :
         {"sun:sol\r\n", "dog:perro\r\n", "w0:p0\r\n", "w1:p1\r\n", "w2:p2\r\n", "w3:p3\r\n", "w4:p4\r\n", "w5:p5\r\n"})
      QVERIFY2(after.contains(line), line);
    // One line from the start, one from this window and six from the children make 8. With the
    // checks above, that means no pair was lost or written twice.
    QCOMPARE(after.count("\r\n"), 8);
    QVERIFY(!QFile::exists(Path("index.lock")));
  }

  // An editor takes no lock: one that saves between the update's read and
  // its replacement has its file read and merged again.
  void anEditorSavingDuringAnUpdateKeepsItsLines_data() {
    QTest::addColumn<QString>("editor");
    // The two rows differ in what happens to the file: sed -i puts a new file under the name,
    // while >> changes the same file in place. The update has to notice either one.
    QTest::newRow("a new file renamed over (sed -i)") << QStringLiteral("sed -i '$a cat:gato\\r' index");
    QTest::newRow("written in place (>>)") << QStringLiteral("printf 'cat:gato\\r\\n' >> index");
  }
  void anEditorSavingDuringAnUpdateKeepsItsLines() {
    QFETCH(QString, editor);
    dir_ = std::make_unique<test::WorkingDirectory>("dog:perro\r\n");
    QProcess child;
    // The editor's command names "index" without a folder, so it works only because the child
    // inherits this process's current directory.
    child.start(ChildProgram(), {Path("index"), QStringLiteral("sun:sol"), editor});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(test::ReadFile(Path("index")), QByteArray("sun:sol\r\ndog:perro\r\ncat:gato\r\n"));
  }

  // Two links to one file: one lock, beside the file, and the links stay.
  void twoLinksToOneFileTakeOneLock() {
    dir_ = std::make_unique<test::WorkingDirectory>("");
    test::WriteFile(Path("real-index"), "dog:perro\r\n");
    QVERIFY(QFile::link(Path("real-index"), Path("one")));
    QVERIFY(QFile::link(Path("real-index"), Path("two")));
    std::vector<std::unique_ptr<QProcess>> others;
    for (int i = 0; i < 20; ++i) {
      others.push_back(std::make_unique<QProcess>());
      // Odd numbers go through "one" and even ones through "two", ten writers each. A lock named
      // after the link instead of its target would let the two groups overwrite each other.
      others.back()->start(ChildProgram(), {Path(i % 2 ? "one" : "two"), QStringLiteral("w%1:p%1").arg(i)});
    }
    for (auto& other : others) {
      QVERIFY(other->waitForFinished(60000));
      QCOMPARE(other->exitCode(), 0);
    }
    const QByteArray after = test::ReadFile(Path("real-index"));
    for (int i = 0; i < 20; ++i)
      QVERIFY2(after.contains(QStringLiteral("w%1:p%1\r\n").arg(i).toUtf8()), qPrintable(after));
    // The first line plus twenty pairs.
    QCOMPARE(after.count("\r\n"), 21);
    // Replacing a link by renaming a new file over it would turn it into a plain file. The update
    // must reach the target behind it.
    QVERIFY(QFileInfo(Path("one")).isSymLink());
    QVERIFY(QFileInfo(Path("two")).isSymLink());
  }

  // A lock file that no running Parlavo holds (empty, as a crash can leave
  // it): the window keeps painting and its timers run while the update
  // waits, a dialog says what it waits for, and the update goes on once the
  // lock is gone.
  void aLeftLockNeverFreezesTheWindow() {
    QVERIFY(OpenMainWindow("dog:perro\r\n"));
    test::WriteFile(Path("index.lock"), "");
    bool dialog_seen = false;
    // Fires only if events are processed while SavePair waits below. The lock is removed whether
    // or not the dialog was found, so a failing check does not leave the update waiting.
    QTimer::singleShot(300, this, [&] {
      const auto* dialog = form_->findChild<QProgressDialog*>(QStringLiteral("lockWait"));
      dialog_seen = dialog && dialog->isVisible() && dialog->labelText().contains(QStringLiteral("index.lock"));
      QFile::remove(Path("index.lock"));
    });
    SavePair(QStringLiteral("sun"), QStringLiteral("sol"));
    QVERIFY(dialog_seen);
    QCOMPARE(test::ReadFile(Path("index")), QByteArray("sun:sol\r\ndog:perro\r\n"));
    QCOMPARE(fake_.messages.shown.back().prompt, QStringLiteral("Update complete!"));
    QCOMPARE(Translate(QStringLiteral("sol")), QStringLiteral("sun"));
  }

  void aWaitForALockCanBeCancelled() {
    QVERIFY(OpenMainWindow("dog:perro\r\n"));
    test::WriteFile(Path("index.lock"), "");
    QTimer::singleShot(300, this, [&] {
      // The first push button of a progress dialog is its Cancel button. The lock file is left in
      // place, so only the cancellation can end the wait.
      if (auto* dialog = form_->findChild<QProgressDialog*>(QStringLiteral("lockWait")))
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    SavePair(QStringLiteral("sun"), QStringLiteral("sol"));
    QCOMPARE(test::ReadFile(Path("index")), QByteArray("dog:perro\r\n"));
    QVERIFY(fake_.messages.shown.back().prompt.contains(QStringLiteral("cancelled")));
    QVERIFY(form_->dictionaryEditor()->HasPendingPairs());
  }

  void aLinuxEditorsFileWorksAndStaysItsEncoding_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // Line ends become CR LF throughout, but the encoding follows the file. This one is plain
    // ASCII, so the accented a is written as the single byte E1; in the UTF-8 row it becomes C3
    // A1.
    QTest::newRow("LF line ends") << QByteArray("dog:perro\ncat:gato\n")
                                  << QByteArray("tree:\xE1rbol\r\ndog:perro\r\ncat:gato\r\n");
    QTest::newRow("UTF-8") << QByteArray("year:a\xC3\xB1o\ncat:gato\n")
                           << QByteArray("tree:\xC3\xA1rbol\r\nyear:a\xC3\xB1o\r\ncat:gato\r\n");
  }
  void aLinuxEditorsFileWorksAndStaysItsEncoding() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QVERIFY(OpenMainWindow(before));
    QCOMPARE(Translate(QStringLiteral("gato")), QStringLiteral("cat"));
    SavePair(QStringLiteral("tree"), QString::fromUtf8("árbol"));
    QCOMPARE(test::ReadFile(Path("index")), after);
    QCOMPARE(Translate(QString::fromUtf8("árbol")), QStringLiteral("tree"));
  }

  // Registered on its own: a skip must show as one.
  void aSharedFileKeepsItsOwnerGroupAndMode() {
    if (geteuid() != 0) QSKIP("only root may give a file to another owner");
    QVERIFY(OpenMainWindow("dog:perro\r\n"));
    const QByteArray path = QFile::encodeName(Path("index"));
    QCOMPARE(::chown(path.constData(), 4321, 8765), 0);
    QCOMPARE(::chmod(path.constData(), 0664), 0);
    // The update runs as root here, so a replacement file would belong to root unless it is given
    // the old owner, group and mode.
    SavePair(QStringLiteral("sun"), QStringLiteral("sol"));
    struct stat after {};
    QCOMPARE(::stat(path.constData(), &after), 0);
    QCOMPARE(after.st_uid, uid_t(4321));
    QCOMPARE(after.st_gid, gid_t(8765));
    // st_mode also carries the file type; the mask leaves only the permission bits to compare.
    QCOMPARE(after.st_mode & 07777, mode_t(0664));
    QCOMPARE(test::ReadFile(Path("index")), QByteArray("sun:sol\r\ndog:perro\r\n"));
  }
};

}  // namespace parlavo

// The main() made here gives the tests a QApplication, whose event loop the child processes, the
// timers and the wait dialog all depend on.
QTEST_MAIN(parlavo::DictionaryUpdateTest)
#include "dictionary_update_test.moc"
