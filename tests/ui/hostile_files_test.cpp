// Files no one should open, opened: too large, endless, one long line, NUL
// bytes, broken UTF-8 among Windows-1252. The window survives each and stays
// usable, or says why not.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "../test_support.h"
#include "main_window_fixture.h"
#include "ui/main_window/main_window.h"
#include "working_directory.h"

namespace parlavo {

// Queues an awkward path for the Open dialog, or plants an awkward file before a window loads, and
// checks what the user is told and what the boxes hold. Open and Translate are the two steps a
// user would take, and ExpectStillUsable closes a test by translating a known word in the same
// window. That last step needs hello:hola in whatever dictionary the test has loaded.
class HostileFilesTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // Assigning replaces the queue, so a path left from an earlier call cannot answer this dialog.
  void Open(const QString& path) {
    fake_.files.answers = {path};
    form_->OpenDocument();
  }
  // On a timeout the returned sentence matches no expected translation, so the caller's comparison
  // fails and shows the reason.
  QString Translate() {
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("cmdTranslate")), Qt::LeftButton);
    if (!test::WaitForTranslation(*form_)) return QStringLiteral("(the translation did not end)");
    return Box("entext")->toPlainText();
  }
  // Trimmed because a finished translation ends in spaces. A failed QCOMPARE returns from this
  // helper only, not from the test that called it, so callers put it last.
  void ExpectStillUsable() {
    Box("sptext")->setPlainText(QStringLiteral("hola"));
    QCOMPARE(Translate().trimmed(), QStringLiteral("hello"));
  }

 private slots:
  void init() { QVERIFY(OpenMainWindow("hello:hola\r\nworld:mundo\r\n")); }
  void cleanup() { CloseMainWindow(); }

  void aFileTooLargeToOpenIsRefusedWithTheReason_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("100 MB") << QStringLiteral("large")
                            << QStringLiteral("too large to open: Parlavo opens files of up to 32 MB");
    // A device has no file size to hold against the limit, and reading it would never end, so the
    // refusal has to come from the kind of file.
    QTest::newRow("a device that never ends") << QStringLiteral("/dev/zero") << QStringLiteral("only regular files");
  }
  void aFileTooLargeToOpenIsRefusedWithTheReason() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    // "large" is a marker, not a path: QTest builds the rows before init has made the working
    // directory, so Path can be used only here.
    if (file == QLatin1String("large")) {
      file = Path("large.txt");
      QFile large(file);
      QVERIFY(large.open(QIODevice::WriteOnly));
      // 100 << 20 is 104,857,600 bytes, about three times the 32 MB limit.
      QVERIFY(large.resize(100 << 20));  // sparse: cheap to make
    }
    // Unsaved text makes Open ask before it replaces anything, which gives the first of the two
    // messages; the second is the refusal.
    Box("sptext")->setPlainText(QStringLiteral("kept"));
    fake_.messages.answers = {MessageAnswer::No};  // the unsaved text may go, if the file opens
    Open(file);
    QCOMPARE(fake_.messages.shown.size(), std::size_t(2));
    QVERIFY(fake_.messages.shown[1].prompt.contains(reason));
    // Answering that the text may go is not enough to lose it: a file that fails to open leaves
    // the box as it was.
    QCOMPARE(Box("sptext")->toPlainText(), QStringLiteral("kept"));
    ExpectStillUsable();
  }

  void aOneMegabyteLineOpensAndTranslates() {
    // The text grows by 11 bytes a turn and first reaches 1,048,576 at 95,326 turns, which is
    // 1,048,586 bytes with no line break.
    QByteArray line;
    while (line.size() < (1 << 20)) line += "hola mundo ";
    QFile file(Path("line.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(line);
    file.close();
    Open(Path("line.txt"));
    QVERIFY(fake_.messages.shown.empty());
    // The text is plain ASCII, one character to a byte, so a line cut short anywhere would show as
    // a smaller size.
    QCOMPARE(Box("sptext")->toPlainText().size(), line.size());
    const QString translated = Translate();  // after the large-text question, answered Yes
    QVERIFY(translated.startsWith(QStringLiteral("hello world hello world")));
    QCOMPARE(form_->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("100%"));
  }

  // The NUL byte makes Open ask first; answered Yes, the rest reads as
  // Windows-1252.
  void nulBytesAndBrokenUtf8AmongWindows1252AreReadAsWindows1252() {
    QFile file(Path("odd.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("hola\0mundo caf\xe9 \xc3( \xff\xfe\r\nhola", 29));
    file.close();
    fake_.messages.answers = {MessageAnswer::Yes};
    Open(Path("odd.txt"));
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QCOMPARE(fake_.messages.shown[0].kind, MessageKind::WarningQuestionDefaultNo());
    const QString text = Box("sptext")->toPlainText();
    // Only the text on either side of the NUL is checked, not what the box shows in its place.
    QVERIFY(text.startsWith(QStringLiteral("hola")));
    // Each byte is read alone: E9 is é, C3 is Ã although it could begin a UTF-8 pair, FF is ÿ and
    // FE is þ. The CR LF becomes the box's single line break.
    QVERIFY(text.contains(QStringLiteral("caf\u00e9 \u00c3( \u00ff\u00fe\nhola")));
    const QString translated = Translate();
    QVERIFY2(translated.contains(QStringLiteral("hello")), qPrintable(translated));
    ExpectStillUsable();
  }

  // Beside the dictionary, what the window goes on without is said once in
  // its status line: phrases or word classes that cannot be read (a FIFO is
  // not waited for), letters a UTF-8 dictionary lost in the store.
  void whatTheWindowGoesOnWithoutIsSaidInItsStatusLine_data() {
    // The kind travels as an int and is cast back to test::Unreadable; a row with an empty file
    // name plants nothing and its kind is not used.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QString>("message");
    const QByteArray plain = "hello:hola\r\nworld:mundo\r\n";
    QTest::newRow("word classes in a folder")
        << QStringLiteral("word-classes") << int(test::Unreadable::Folder) << plain
        << QStringLiteral(
               "Cannot load the word classes: Cannot read \"word-classes\": Is a directory. Translations "
               "go on without them.");
    QTest::newRow("word classes in a FIFO")
        << QStringLiteral("word-classes") << int(test::Unreadable::Fifo) << plain
        << QStringLiteral(
               "Cannot load the word classes: Cannot read \"word-classes\": it is a FIFO, not a regular "
               "file. Translations go on without them.");
    QTest::newRow("phrases in a FIFO")
        << QStringLiteral("phrases") << int(test::Unreadable::Fifo) << plain
        << QStringLiteral(
               "Cannot load the phrases: Cannot read \"phrases\": it is a FIFO, not a regular file. "
               "Translations go on without them.");
    // The last two letters of the third word, C5 9B and C4 87 in UTF-8, are ś and ć, which
    // Windows-1252 lacks. One line is counted, however many letters it lost.
    QTest::newRow("a UTF-8 dictionary that lost letters")
        << QString() << 0 << QByteArray("hello:hola\nworld:mundo\ngood:cze\xC5\x9B\xC4\x87\n")
        << QStringLiteral(
               "Lines of the dictionary that hold characters beyond Windows-1252, kept as \"?\": 1 (the "
               "first is line 3).");
  }
  void whatTheWindowGoesOnWithoutIsSaidInItsStatusLine() {
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QByteArray, index);
    QFETCH(QString, message);
    // The window from init has already loaded its files. It goes first, so that a new one meets
    // the planted files at its own Load; the working directory stays.
    form_.reset();
    test::WriteFile(Path("index"), index);
    test::WriteFile(Path("phrases"), "hello world:hola mundo\n");
    if (!file.isEmpty()) test::PlantUnreadable(Path(qPrintable(file)).toStdString(), test::Unreadable(kind));
    form_ = std::make_unique<MainWindow>(fake_.platform());
    QVERIFY(form_->Load());
    form_->show();
    // The whole line is compared, so a second notice added to it would fail the row.
    QCOMPARE(form_->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(), message);
    QVERIFY(fake_.messages.shown.empty());
    // A single word needs neither phrases nor word classes, so it must translate in every row.
    ExpectStillUsable();
  }
};

}  // namespace parlavo

// Runs the slots under a QApplication, which the widgets need.
QTEST_MAIN(parlavo::HostileFilesTest)
#include "hostile_files_test.moc"
