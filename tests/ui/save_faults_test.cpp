// The two writers, the saved document and the dictionary rewrite, under
// failure: a disk that fills up part-way, a folder that cannot be written,
// and a process killed in the middle. Afterwards the old file is intact or
// the new one complete, and the user was told.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <memory>

#include "another_user.h"
#include "dictionary/dictionary.h"
#include "dictionary/index_update.h"
#include "fault_contents.h"
#include "main_window_fixture.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/save_file.h"
#include "working_directory.h"

namespace parlavo {
namespace {

// The injected faults carry this text, and the test on a real small disk expects the same words
// from the system, so it must match the system's own wording.
const QString kDiskFull = QStringLiteral("No space left on device");

// What the folder holds besides the given files: leftovers of a failed write.
QStringList Others(const QString& folder, const QStringList& expected) {
  // Hidden files are listed too, since a temporary file may have a name starting with a dot.
  // Expected names that are absent do no harm: removeAll() then removes nothing.
  QStringList others = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  for (const QString& name : expected) others.removeAll(name);
  return others;
}

}  // namespace

// Each test or data row runs on a freshly opened main window whose index holds one pair. Failures
// come from three sources: fake_.seams.write_fault inside this process, real limits of the file
// system, and child processes that are limited or killed.
class SaveFaultsTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  template <typename T>
  T* Child(const char* name) {
    return form_->findChild<T*>(QString::fromUtf8(name));
  }
  // The fake file dialog answers with a path in the given folder. A failed check returns from this
  // helper only, so the caller's later steps, such as restoring permissions, still run.
  void SaveIsRefusedIn(const QString& folder) {
    Child<QPlainTextEdit>("entext")->setPlainText(QStringLiteral("hello"));
    fake_.files.answers = {folder + QStringLiteral("/doc.txt")};
    form_->SaveDocument();
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QVERIFY(fake_.messages.shown[0].prompt.contains(QStringLiteral("not saved")));
  }

 private slots:
  void init() { QVERIFY(OpenMainWindow("hello:hola\r\n")); }
  void cleanup() { CloseMainWindow(); }

  void aWriteThatFailsPartWayLeavesTheOldFile_data() {
    QTest::addColumn<qint64>("after");
    QTest::newRow("before the first byte") << qint64(0);
    QTest::newRow("in the first chunk") << qint64(10);
    // 1048581 bytes, five past the first MiB. The content written is 3145728 bytes, so each row's
    // fault falls before the end.
    QTest::newRow("past the first chunk") << qint64((1 << 20) + 5);
  }
  void aWriteThatFailsPartWayLeavesTheOldFile() {
    QFETCH(qint64, after);
    test::WriteFile(Path("doc.txt"), "old");
    fake_.seams.write_fault = WriteFault{after, kDiskFull};
    const Status status = WriteFileAtomically(Path("doc.txt"), QByteArray(3 << 20, 'x'), {}, nullptr, &fake_.seams);
    QVERIFY(!status.ok());
    QVERIFY(QString::fromStdString(status.message()).contains(kDiskFull));
    QCOMPARE(test::ReadFile(Path("doc.txt")), QByteArray("old"));
    // An intact old file is not enough: a temporary file left beside it would show up here.
    QCOMPARE(Others(dir_->filePath(QString()), {"doc.txt", "index"}), QStringList());
  }

  void aDocumentSaveThatFailsPartWayTellsTheUser() {
    Child<QPlainTextEdit>("sptext")->setPlainText(QStringLiteral("hola"));
    Child<QPlainTextEdit>("entext")->setPlainText(QStringLiteral("hello"));
    test::WriteFile(Path("doc.txt"), test::OldDocumentBytes());
    fake_.files.answers = {Path("doc.txt")};
    // The fault comes 20 bytes into the write, after the user has already chosen to replace
    // doc.txt.
    fake_.seams.write_fault = WriteFault{20, kDiskFull};
    form_->SaveDocument();
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QVERIFY(fake_.messages.shown[0].prompt.contains(QStringLiteral("not saved")));
    QVERIFY(fake_.messages.shown[0].prompt.contains(kDiskFull));
    QCOMPARE(test::ReadFile(Path("doc.txt")), test::OldDocumentBytes());
  }

  void aDictionaryUpdateThatFailsPartWayKeepsTheIndexAndThePairs() {
    const QByteArray before = test::ReadFile(Path("index"));
    form_->dictionaryEditor()->Show();
    DictionaryEditorWindow* dialog = form_->dictionaryEditor()->window();
    dialog->englishBox->setText(QStringLiteral("new"));
    dialog->spanishBox->setText(QStringLiteral("nuevo"));
    // The complete new index would be 23 bytes, 11 for the new pair and 12 for the old one, so a
    // fault after 5 stops inside the new pair.
    fake_.seams.write_fault = WriteFault{5, kDiskFull};
    form_->dictionaryEditor()->SaveAndExit();
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QVERIFY(fake_.messages.shown[0].prompt.contains(kDiskFull));
    QCOMPARE(test::ReadFile(Path("index")), before);
    QCOMPARE(form_->dictionaryEditor()->pendingBlock, QStringLiteral("new:nuevo\r\n"));

    // With room again, the kept pairs are written at the next Save and Exit.
    fake_.seams.write_fault.reset();
    // No text is entered this time, so the pair written can come only from pendingBlock. It goes
    // ahead of the old contents.
    form_->dictionaryEditor()->Show();
    form_->dictionaryEditor()->SaveAndExit();
    QCOMPARE(test::ReadFile(Path("index")), QByteArray("new:nuevo\r\n") + before);
  }

  void aFolderThatCannotBeWrittenIsReported_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("a regular file") << QStringLiteral("plain");
    QTest::newRow("a missing folder") << QStringLiteral("missing");
  }
  void aFolderThatCannotBeWrittenIsReported() {
    QFETCH(QString, folder);
    const QString path = dir_->filePath(folder);
    // With a regular file in the folder's place, "plain/doc.txt" cannot be created. The other row
    // creates nothing, so its folder does not exist.
    if (folder == QLatin1String("plain")) test::WriteFile(path, "plain");
    SaveIsRefusedIn(path);
  }

  void aReadOnlyFolderIsReported() {
    const QString path = dir_->filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkdir(path));
    test::WriteFile(path + "/doc.txt", "old");
    // Anyone may reach it and read it; nobody but root may write it.
    const QFile::Permissions read_only = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // Another user needs execute permission on the parent as well. Without it the save would fail
    // on the way to the folder and not because the folder is read-only.
    QVERIFY(QFile::setPermissions(dir_->filePath(QString()),
                                  QFile::permissions(dir_->filePath(QString())) | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(path, read_only));
    {
      // Root is not held back by permission bits, so the save runs with another user's file
      // access. The block ends that access before the file is read back and the permissions are
      // restored.
      const test::AnotherUsersFileAccess not_root;
      SaveIsRefusedIn(path);
    }
    QCOMPARE(test::ReadFile(path + "/doc.txt"), QByteArray("old"));
    // Files in a folder can be deleted only if the folder is writable, so this lets the working
    // directory be cleared away.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // Needs PARLAVO_TINY_DISK, a small file system of its own (the test runner
  // mounts one where the system allows it); registered on its own.
  void aDiskThatFillsUpLeavesTheOldFile() {
    const QString disk = qEnvironmentVariable("PARLAVO_TINY_DISK");
    if (disk.isEmpty()) QSKIP("no small file system could be mounted here");
    const QString file = disk + QStringLiteral("/doc.txt");
    test::WriteFile(file, "old");
    // No seams are passed, so the error is the system's own. The 4 MiB must exceed the room on the
    // disk, or the write would succeed.
    const Status status = WriteFileAtomically(file, QByteArray(4 << 20, 'x'));
    QVERIFY(!status.ok());
    QVERIFY2(QString::fromStdString(status.message()).contains(kDiskFull), status.message().c_str());
    QCOMPARE(test::ReadFile(file), QByteArray("old"));
    QCOMPARE(Others(disk, {"doc.txt"}), QStringList());
    // The disk lies outside the test's working directory, so the file has to be removed by hand.
    QFile::remove(file);
  }

  // A file-size limit below the new file's size: the whole program, in a
  // process of its own, lives on and tells the user as of a full disk,
  // and the old file stays as it was.
  void aFileSizeLimitFailsTheWriteNotTheProgram_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    QTest::newRow("dictionary update")
        << QStringLiteral("pair") << QStringLiteral("index")
        << QStringLiteral(
               "The dictionary could not be updated: \"%1\": File too large. The new pairs are kept and "
               "will be written at the next Save and Exit.");
    QTest::newRow("saved document") << QStringLiteral("document") << QStringLiteral("doc.txt")
                                    << QStringLiteral("The document was not saved: \"%1\": File too large");
  }
  void aFileSizeLimitFailsTheWriteNotTheProgram() {
    QFETCH(QString, mode);
    QFETCH(QString, file);
    QFETCH(QString, told);
    // A folder of its own keeps the child's index apart from the one the open main window was
    // started with.
    const QString folder = dir_->filePath(QStringLiteral("limited"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QLatin1Char('/') + file;
    test::WriteFile(folder + QStringLiteral("/index"), test::OldIndexBytes());  // about 5 MB
    // In the other mode the path is the index just written, so the old bytes read next are the
    // index's.
    if (mode == QLatin1String("document")) test::WriteFile(path, test::OldDocumentBytes());
    const QByteArray before = test::ReadFile(path);

    QProcess child;
    child.setWorkingDirectory(folder);
    // The modifier runs in the child between fork and exec, where only async-signal-safe calls are
    // allowed. Both settings survive the exec. By default SIGXFSZ kills a process that writes past
    // its limit; only if the signal is ignored or handled does the write fail with "File too
    // large" instead.
    child.setChildProcessModifier([] {
      // 256 KB; and the signal as a shell would leave it, whatever this process does with it.
      const rlimit limit{256 * 1024, 256 * 1024};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, SIG_DFL);
    });
    QStringList arguments{mode};
    if (mode == QLatin1String("document")) arguments << path;
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/program_write_child"), arguments);
    QVERIFY(child.waitForFinished(60000));
    const QByteArray said = child.readAllStandardOutput();
    // This comes before the exit code check because a process ended by a signal has no exit code
    // of its own; the number then printed is the signal.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("ended by signal %1 after: %2").arg(child.exitCode()).arg(QString(said))));
    QCOMPARE(child.exitCode(), 0);
    // Comparing the whole output proves that the window came up first and that exactly one message
    // followed.
    QCOMPARE(QString::fromLocal8Bit(said), QStringLiteral("window shown\n") + told.arg(path) + QLatin1Char('\n'));
    QCOMPARE(test::ReadFile(path), before);
    QCOMPARE(Others(folder, {"index", "doc.txt"}), QStringList());
  }

  void aRewriteKilledAnywhereLeavesTheOldFileOrTheNew_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("saved document") << QStringLiteral("document");
    QTest::newRow("dictionary update") << QStringLiteral("index");
  }
  void aRewriteKilledAnywhereLeavesTheOldFileOrTheNew() {
    QFETCH(QString, mode);
    const bool document = mode == QLatin1String("document");
    // The index gets another name here, so the one belonging to the open main window is not
    // touched.
    const QString file = Path(document ? "doc.txt" : "rewritten-index");
    const QByteArray old_bytes = document ? test::OldDocumentBytes() : test::OldIndexBytes();
    QByteArray new_bytes;
    if (document) {
      new_bytes = test::NewDocumentBytes();
    } else {
      // The expected index is built from the same old bytes and the pairs in kNewPairs; the whole
      // run below confirms that the child writes just this.
      new_bytes = QByteArray::fromStdString(BuildIndexUpdate(old_bytes.toStdString(), test::kNewPairs).content);
    }
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/atomic_write_child");

    // One whole run tells how long the write takes.
    auto start = [&] {
      // Each run starts from the old bytes again, as the run before may have left the new ones.
      // The child's first output marks the start of writing, so its start-up time does not count
      // towards the delay.
      test::WriteFile(file, old_bytes);
      auto process = std::make_unique<QProcess>();
      process->start(child, {mode, file});
      if (!process->waitForReadyRead(20000)) qFatal("the child did not start writing");
      return process;
    };
    QElapsedTimer timer;
    auto whole = start();
    timer.start();
    QVERIFY(whole->waitForFinished(20000));
    QCOMPARE(whole->exitCode(), 0);
    // At least 5 ms, so that a very fast write still leaves a range of delays to choose from.
    const qint64 duration = std::max<qint64>(timer.elapsed(), 5);
    QCOMPARE(test::ReadFile(file), new_bytes);

    int old_seen = 0, new_seen = 0;
    // The fixed seed repeats the same random sequence, though the delays still scale with the
    // measured duration.
    QRandomGenerator random(2026);
    for (int i = 0; i < 12; ++i) {
      auto process = start();
      // bounded(n) gives 0 to n - 1. A write of 40 ms gives bounded(51), so 0 to 50 ms: most kills
      // aim inside the write and some just after it.
      QTest::qSleep(random.bounded(int(duration + duration / 4) + 1));
      process->kill();
      // kill() only sends the signal. The file may be read only once the process is gone, or it
      // could still change.
      QVERIFY(process->waitForFinished(20000));
      const QByteArray after = test::ReadFile(file);
      QVERIFY2(after == old_bytes || after == new_bytes,
               qPrintable(QStringLiteral("run %1: %2 bytes").arg(i).arg(after.size())));
      (after == old_bytes ? old_seen : new_seen)++;
    }
    // The counts are reported and not checked, since timing decides how often each file is seen.
    // Runs that show only one of them still pass.
    qInfo("killed %d times while writing (%lld ms a write): old file %d times, new file %d times", 12, duration,
          old_seen, new_seen);
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::SaveFaultsTest)
#include "save_faults_test.moc"
