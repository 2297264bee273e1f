/*
 * Exercises what the main window does with whole documents: saving, opening, starting anew, recent
 * files, drag and drop, swapping and the clipboard. Tests fill the two text boxes, queue answers
 * in the fake message and file dialogs, trigger an action by its object name, and then compare
 * boxes, files, window title and the dialogs that were shown. Answers have to be queued before the
 * trigger, in the order the questions come. Much of it turns on state the window carries from one
 * command to the next: the document's path, whether its text is saved, and whether the translation
 * is older than the original.
 */
#include <sys/stat.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "main_window_fixture.h"
#include "ui/main_window/main_window.h"
#include "working_directory.h"

namespace parlavo {

// Each test gets a new window and folder from init(). Files go through Path(), so they land in
// that folder and leave nothing behind for the next test.
class DocumentCommandsTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // The name has to match an existing action, since the result is used without a check. A disabled
  // action ignores trigger(), as a menu entry would.
  void Trigger(const char* action) { form_->findChild<QAction*>(QString::fromUtf8(action))->trigger(); }
  void Click(const char* button) { form_->findChild<QToolButton*>(QString::fromUtf8(button))->click(); }
  // Keys reach the window's shortcuts only while it is active.
  bool Activate() {
    form_->activateWindow();
    // Activation is granted by the window system some time after it is asked for, so the result
    // must be waited for before keys are sent.
    return QTest::qWaitForWindowActive(form_.get());
  }

 private slots:
  // One pair is enough: the tests that translate need only hola to become hello.
  void init() { QVERIFY(OpenMainWindow("hello:hola\r\n")); }
  void cleanup() { CloseMainWindow(); }

  void saveWritesTheDocumentAndForgetsTheName() {
    Box("sptext")->setPlainText(QStringLiteral("Hola"));
    Box("entext")->setPlainText(QStringLiteral("Hello"));
    fake_.files.answers = {Path("doc.txt")};
    Trigger("save");
    // The layout Open later recognises: a heading, its underline and the text, then three empty
    // lines before the second heading. Each text is closed by one CR LF of its own.
    QCOMPARE(test::ReadFile(Path("doc.txt")),
             QByteArray("(Original Text)\r\n===============\r\nHola\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\n"
                        "Hello\r\n"));
    QCOMPARE(fake_.files.shown.at(0).FileName, QStringLiteral("Original and Translation.txt"));
    QCOMPARE(fake_.files.shown.at(0).Flags, CommonDialog::kConfirmOverwrite | CommonDialog::kNoValidate);
    // A successful save empties the dialog's file name; a cancelled or failed one leaves the
    // proposed name there, as the next test shows.
    QCOMPARE(form_->fileDialog().FileName, QString());
  }

  void cancelledAndFailedSavesKeepTheNameAndTheFile() {
    Box("entext")->setPlainText(QStringLiteral("Hello"));
    Click("Toolbar1_Save");  // cancelled
    QCOMPARE(form_->fileDialog().FileName, QStringLiteral("Original and Translation.txt"));

    test::WriteFile(Path("plain"), "old");
    // A regular file cannot act as a folder, so this write fails even for root, whom file
    // permissions would not stop.
    fake_.files.answers = {Path("plain") + QStringLiteral("/doc.txt")};  // a path under a regular file
    Trigger("save");
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QVERIFY(fake_.messages.shown[0].prompt.contains(QStringLiteral("not saved")));
    QCOMPARE(test::ReadFile(Path("plain")), QByteArray("old"));
    QCOMPARE(form_->fileDialog().FileName, QStringLiteral("Original and Translation.txt"));
  }

  // Windows-1252 where it holds every character, UTF-8 where it does not; Open
  // reads either back unchanged.
  void saveWritesWhatWindows1252CannotHoldAsUtf8_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::newRow("Windows-1252") << QString::fromUtf8("canción") << QByteArray("canci\xF3n");
    // One character outside Windows-1252 switches the whole file: the n with a tilde would fit in
    // one byte, but it is written as C3 B1 along with the arrow.
    QTest::newRow("an arrow") << QString::fromUtf8("a → b, año") << QByteArray("a \xE2\x86\x92 b, a\xC3\xB1o");
    QTest::newRow("Cyrillic and an emoji")
        << QString::fromUtf8("жук 🐞") << QByteArray("\xD0\xB6\xD1\x83\xD0\xBA \xF0\x9F\x90\x9E");
  }
  void saveWritesWhatWindows1252CannotHoldAsUtf8() {
    QFETCH(QString, text);
    QFETCH(QByteArray, firstLine);
    Box("sptext")->setPlainText(text);
    fake_.files.answers = {Path("doc.txt")};
    Trigger("save");
    QVERIFY(fake_.messages.shown.empty());
    QVERIFY(test::ReadFile(Path("doc.txt")).contains("===============\r\n" + firstLine + "\r\n"));
    // The text was just saved, so Open asks nothing first, and the only answer needed is the
    // file's name.
    fake_.files.answers = {Path("doc.txt")};
    Trigger("open");
    QVERIFY(Box("sptext")->toPlainText().contains(text));
  }

  // A document larger than Open takes is not written, with the reason,
  // before a name is asked for.
  void aDocumentTooLargeToOpenIsNotSaved() {
    // Each line is 1023 letters and a line break, 1024 characters. 17 * 1024 of them make 17 MB,
    // so either box alone stays under the 32 MB limit and only the two together exceed it.
    const QString line = QString(1023, QLatin1Char('a')) + QLatin1Char('\n');
    Box("sptext")->setPlainText(line.repeated(17 * 1024));  // 17 MB a box
    Box("entext")->setPlainText(line.repeated(17 * 1024));
    // Queued but not meant to be used: the size has to be checked before the file dialog appears.
    fake_.files.answers = {Path("big.txt")};
    Trigger("save");
    QVERIFY(fake_.files.shown.empty());
    QVERIFY(!QFileInfo::exists(Path("big.txt")));
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QCOMPARE(fake_.messages.shown[0].prompt,
             QStringLiteral("The document was not saved: it would take more than 34 MB, and Parlavo opens documents "
                            "of up to 32 MB. Save a shorter text, or translate a long one with the batch command "
                            "parlavo-translate."));
  }

  void saveWithBothBoxesEmptyOnlyTellsSo() {
    Trigger("save");
    QCOMPARE(fake_.messages.shown.at(0).prompt, QStringLiteral("There is no original text or translation to save."));
    QCOMPARE(fake_.messages.shown.at(0).kind, MessageKind::Information());
    QVERIFY(fake_.files.shown.empty());
  }

  void openKeepsLinesAndReadsBothEncodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The text box holds every line end as a single line feed, so all three styles read alike. A
    // final line break in the file stays as an empty last line.
    QTest::newRow("CR LF") << QByteArray("uno\r\ndos") << "uno\ndos";
    QTest::newRow("LF") << QByteArray("uno\ndos\n") << "uno\ndos\n";
    QTest::newRow("CR") << QByteArray("uno\rdos") << "uno\ndos";
    QTest::newRow("UTF-8") << QByteArray("canci\xC3\xB3n") << QString::fromUtf8("canción");
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the "a" would be read as part of \xBF.
    QTest::newRow("UTF-8 BOM") << QByteArray(
                                      "\xEF\xBB\xBF"
                                      "a\xC3\xB1o")
                               << QString::fromUtf8("año");
    // F3 followed by "n" is not valid UTF-8, so the bytes are taken as Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("canci\xF3n") << QString::fromUtf8("canción");
    QTest::newRow("empty") << QByteArray() << QString();
  }
  void openKeepsLinesAndReadsBothEncodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    test::WriteFile(Path("in.txt"), bytes);
    // Gives the window unsaved text, so Open asks about it first and the answer queued below is
    // used up by that question.
    Box("sptext")->setPlainText(QStringLiteral("before"));
    fake_.messages.answers = {MessageAnswer::No};  // the unsaved text is discarded
    fake_.files.answers = {Path("in.txt")};
    Click("Toolbar1_Open");
    QCOMPARE(Box("sptext")->toPlainText(), text);
    QCOMPARE(form_->fileDialog().FileName, QString());
  }

  // A file holding NUL bytes is no text: Open says so and asks (No is the
  // default); No leaves the boxes, the document and the dialog's name as
  // they were.
  void openAsksBeforeShowingAFileThatIsNoText_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("shown");  // in the original box after
    QTest::newRow("No") << MessageAnswer::No << "before";
    // The length has to be given, because the NUL bytes inside would otherwise end the string
    // after four characters.
    QTest::newRow("Yes") << MessageAnswer::Yes << QString::fromLatin1("PK\x03\x04\0\0hola", 10);
  }
  void openAsksBeforeShowingAFileThatIsNoText() {
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, shown);
    test::WriteFile(Path("archive.zip"), QByteArray("PK\x03\x04\0\0hola", 10));
    Box("sptext")->setPlainText(QStringLiteral("before"));
    Box("entext")->setPlainText(QStringLiteral("antes"));
    // Two questions come in this order: the one about unsaved text, then the one about the file's
    // content. Only the second differs between the rows.
    fake_.messages.answers = {MessageAnswer::No, answer};  // the unsaved text is discarded
    fake_.files.answers = {Path("archive.zip")};
    Trigger("open");
    QCOMPARE(fake_.messages.shown.size(), std::size_t(2));
    QCOMPARE(fake_.messages.shown[1].prompt,
             "The file \"" + Path("archive.zip") +
                 "\" does not look like a text: it holds bytes that no text holds (a program or a picture does), "
                 "and would show as unreadable signs.\r\nOpen it as text all the same?");
    QCOMPARE(fake_.messages.shown[1].kind, MessageKind::WarningQuestionDefaultNo());
    QCOMPARE(Box("sptext")->toPlainText(), shown);
    // Answering No to the second question keeps the translation, even though the first answer
    // already allowed the text to be discarded. The boxes are cleared only once the file is really
    // taken.
    QCOMPARE(Box("entext")->toPlainText(), answer == MessageAnswer::Yes ? QString() : QStringLiteral("antes"));
    QCOMPARE(form_->documentPath(), answer == MessageAnswer::Yes ? Path("archive.zip") : QString());
    QCOMPARE(form_->fileDialog().FileName,
             answer == MessageAnswer::Yes ? QString() : QStringLiteral("Original and Translation.txt"));
  }

  // New asks when either box holds text not saved yet, and clears only
  // when nothing would be lost.
  void openOpensTheNameAsTypedAndOnlyRegularFiles_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");  // empty: refused with a message
    // Both README and README.txt exist, and the exact name wins. The extension is tried only when
    // nothing has the typed name, as in the "notes" row.
    QTest::newRow("a name without a dot, both files there") << "README"
                                                            << "readme";
    QTest::newRow("the same name with its extension") << "README.txt"
                                                      << "readme with txt";
    QTest::newRow("the extension completes a missing name") << "notes"
                                                            << "notes";
    // Opening a pipe with no writer would block the window, and reading /dev/zero would not come
    // to an end, so both have to be turned away before they are read.
    QTest::newRow("a pipe") << "pipe" << QString();
    QTest::newRow("a device") << "/dev/zero" << QString();
    QTest::newRow("a folder") << "folder" << QString();
  }
  void openOpensTheNameAsTypedAndOnlyRegularFiles() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    test::WriteFile(Path("README"), "readme");
    test::WriteFile(Path("README.txt"), "readme with txt");
    test::WriteFile(Path("notes.txt"), "notes");
    QVERIFY(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600) == 0);
    QVERIFY(QDir().mkdir(Path("folder")));
    Box("sptext")->setPlainText(QStringLiteral("before"));
    fake_.messages.answers = {MessageAnswer::No};  // the unsaved text is discarded
    // A name that starts with a slash is used as it is; the others are placed in the test's
    // folder.
    fake_.files.answers = {typed.startsWith(QLatin1Char('/')) ? typed : Path(typed.toUtf8().constData())};
    Trigger("open");
    if (text.isEmpty()) {
      // The question about the unsaved text comes first and the refusal second, so even a
      // discarded text is still in the box when the file cannot be opened.
      QCOMPARE(fake_.messages.shown.size(), std::size_t(2));
      QVERIFY(fake_.messages.shown[1].prompt.contains(QStringLiteral("only regular files")));
      QCOMPARE(Box("sptext")->toPlainText(), QStringLiteral("before"));
    } else {
      QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
      QCOMPARE(Box("sptext")->toPlainText(), text);
    }
  }

  void newAsksWhenTextIsUnsavedAndKeepsWhatItCouldNotSave_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs");  // the file dialog's answer; empty cancels
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("cleared");
    // Nothing to lose, so no question is asked; the 0 only fills the answer column.
    QTest::newRow("empty boxes") << QString() << QString() << 0 << QString() << false << true;
    QTest::newRow("typed text, answered No")
        << "Hola" << QString() << int(MessageAnswer::No) << QString() << true << true;
    QTest::newRow("translation, answered No") << "Hola"
                                              << "Hello" << int(MessageAnswer::No) << QString() << true << true;
    QTest::newRow("answered Yes, save cancelled") << "Hola"
                                                  << "Hello" << int(MessageAnswer::Yes) << QString() << true << false;
    // "plain" is written below as a regular file, so saving beneath it fails after the name has
    // been chosen.
    QTest::newRow("answered Yes, save failed")
        << "Hola"
        << "Hello" << int(MessageAnswer::Yes) << "plain/doc.txt" << true << false;
    QTest::newRow("answered Yes, saved") << "Hola" << QString() << int(MessageAnswer::Yes) << "doc.txt" << true << true;
    QTest::newRow("Cancel, Esc or the close box")
        << "hola amigo" << QString() << int(MessageAnswer::Cancel) << QString() << true << false;
  }
  void newAsksWhenTextIsUnsavedAndKeepsWhatItCouldNotSave() {
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, asked);
    QFETCH(bool, cleared);
    test::WriteFile(Path("plain"), "a file, not a folder");
    Box("sptext")->setPlainText(source);
    Box("entext")->setPlainText(translation);
    fake_.messages.answers = {MessageAnswer(answer)};
    // An empty string stands for a cancelled file dialog, so Yes followed by a cancel must not
    // clear the boxes.
    fake_.files.answers = {saveAs.isEmpty() ? QString() : Path(saveAs.toUtf8().constData())};
    Trigger("new");
    QCOMPARE(!fake_.messages.shown.empty(), asked);
    if (asked) QCOMPARE(fake_.messages.shown[0].kind, MessageKind::SaveDiscardCancel());
    QCOMPARE(Box("sptext")->toPlainText(), cleared ? QString() : source);
    QCOMPARE(Box("entext")->toPlainText(), cleared ? QString() : translation);
    // After a Yes that led to no saved file, the last message has to tell the user that the text
    // is still there.
    if (!cleared && MessageAnswer(answer) == MessageAnswer::Yes)
      QVERIFY(fake_.messages.shown.back().prompt.contains(QStringLiteral("kept")));
    // Cancel is final: one question and no further message.
    if (MessageAnswer(answer) == MessageAnswer::Cancel) QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    if (saveAs == QLatin1String("doc.txt")) QVERIFY(test::ReadFile(Path("doc.txt")).contains("Hola"));
  }

  void openAsksFirstAboutUnsavedTextAndEmptiesTheTranslation_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("Discard") << int(MessageAnswer::No) << true;
    QTest::newRow("Cancel, Esc or the close box") << int(MessageAnswer::Cancel) << false;
  }
  void openAsksFirstAboutUnsavedTextAndEmptiesTheTranslation() {
    QFETCH(int, answer);
    QFETCH(bool, opened);
    test::WriteFile(Path("in.txt"), "uno dos");
    Box("sptext")->setPlainText(QStringLiteral("hola amigo"));
    Box("entext")->setPlainText(QStringLiteral("hello friend"));
    // Set by hand to stand for a value left from an earlier run. Open has to empty it with the
    // translation, and leave it alone when cancelled.
    form_->findChild<QLabel*>(QStringLiteral("Label3"))->setText(QStringLiteral("2"));
    fake_.messages.answers = {MessageAnswer(answer)};
    fake_.files.answers = {Path("in.txt")};
    Trigger("open");
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QCOMPARE(fake_.messages.shown[0].kind, MessageKind::SaveDiscardCancel());
    QCOMPARE(fake_.files.shown.size(), std::size_t(opened ? 1 : 0));  // asked before the file dialog
    QCOMPARE(Box("sptext")->toPlainText(), opened ? QStringLiteral("uno dos") : QStringLiteral("hola amigo"));
    QCOMPARE(Box("entext")->toPlainText(), opened ? QString() : QStringLiteral("hello friend"));
    QCOMPARE(form_->findChild<QLabel*>(QStringLiteral("Label3"))->text(), opened ? QString() : QStringLiteral("2"));
  }

  void savedOrOpenedTextIsNotAskedAbout() {
    Box("sptext")->setPlainText(QStringLiteral("Hola"));
    fake_.files.answers = {Path("doc.txt")};
    // A save marks the text as saved, so New has nothing to ask. The second half shows the same
    // for text that was only opened.
    Trigger("save");
    Trigger("new");
    QVERIFY(fake_.messages.shown.empty());
    test::WriteFile(Path("in.txt"), "uno");
    fake_.files.answers = {Path("in.txt")};
    Trigger("open");
    Trigger("new");
    QVERIFY(fake_.messages.shown.empty());
    QCOMPARE(Box("sptext")->toPlainText(), QString());
  }

  // Save writes to the document it has without asking once Parlavo wrote it
  // or read it in its own layout; another text file is never rewritten in
  // Parlavo's layout unasked.
  void saveGoesToTheDocumentOnlyWhenItIsInParlavosLayout_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("inPlace");
    const QByteArray saved =
        "(Original Text)\r\n===============\r\nHola\r\namigo\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\n"
        "Hello\r\nfriend\r\n";
    QTest::newRow("saved by Parlavo") << saved << "Hola\namigo"
                                      << "Hello\nfriend" << true;
    // Line ends do not decide whether a file counts as in the layout: the same document with bare
    // line feeds is split into the two boxes too.
    QTest::newRow("saved by Parlavo, LF line ends") << QByteArray(saved).replace("\r\n", "\n") << "Hola\namigo"
                                                    << "Hello\nfriend" << true;
    QTest::newRow("saved by Parlavo, UTF-8")
        << QByteArray(
               "(Original Text)\r\n===============\r\na \xE2\x86\x92 b\r\n\r\n\r\n\r\n(Translation)\r\n"
               "=============\r\n\r\n")
        << QString::fromUtf8("a → b") << QString() << true;
    // A plain file keeps its final line break in the box, while in the layout the break before the
    // end belongs to the format and is dropped.
    QTest::newRow("plain text") << QByteArray("Hola amigo\r\n") << "Hola amigo\n" << QString() << false;
    // One heading is not enough. The file is shown whole, heading included, and the first Save
    // must ask for a name.
    QTest::newRow("only the original's heading")
        << QByteArray("(Original Text)\r\n===============\r\nHola\r\n") << "(Original Text)\n===============\nHola\n"
        << QString() << false;
  }
  void saveGoesToTheDocumentOnlyWhenItIsInParlavosLayout() {
    QFETCH(QByteArray, file);
    QFETCH(QString, original);
    QFETCH(QString, translation);
    QFETCH(bool, inPlace);
    test::WriteFile(Path("notes.txt"), file);
    fake_.files.answers = {Path("notes.txt")};
    Trigger("open");
    QCOMPARE(Box("sptext")->toPlainText(), original);
    QCOMPARE(Box("entext")->toPlainText(), translation);
    // Qt shows "[*]" as an asterisk while the window is modified and hides it otherwise, but
    // windowTitle() returns the placeholder itself.
    QCOMPARE(form_->windowTitle(), QString::fromUtf8("notes.txt[*] — Parlavo"));
    QVERIFY(!form_->isWindowModified());

    Box("entext")->setPlainText(QStringLiteral("changed"));
    QVERIFY(form_->isWindowModified());
    // Empties the record of the Open above, so the count below covers only the save.
    fake_.files.shown.clear();
    fake_.files.answers = {Path("other.txt")};
    QVERIFY(Activate());
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fake_.messages.shown.empty());
    QCOMPARE(fake_.files.shown.size(), std::size_t(inPlace ? 0 : 1));
    // A file in the layout is written in place. Any other goes to the name asked for, and the file
    // that was opened must keep its bytes.
    const QString written = inPlace ? Path("notes.txt") : Path("other.txt");
    QVERIFY(test::ReadFile(written).contains("=============\r\nchanged\r\n"));
    if (!inPlace) QCOMPARE(test::ReadFile(Path("notes.txt")), file);
    QVERIFY(!form_->isWindowModified());
    QCOMPARE(form_->documentPath(), QFileInfo(written).absoluteFilePath());

    // Now in Parlavo's layout, it is saved to in place; Save As still asks.
    // (The translation, older than the text now, is saved as it is.)
    Box("sptext")->setPlainText(QStringLiteral("again"));
    fake_.files.shown.clear();
    // Two saves follow, and each asks about the translation, now older than the text. Saving it as
    // it is does not make it current, so the second save needs an answer of its own.
    fake_.messages.answers = {MessageAnswer::No, MessageAnswer::No};
    Trigger("save");
    QVERIFY(fake_.files.shown.empty());
    QVERIFY(test::ReadFile(written).contains("===============\r\nagain\r\n"));
    fake_.files.answers = {Path("copy.txt")};
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(fake_.files.shown.size(), std::size_t(1));
    // Save As proposes the current document's full path, not the default name offered for a
    // document that has none.
    QCOMPARE(fake_.files.shown[0].FileName, QFileInfo(written).absoluteFilePath());
    QCOMPARE(test::ReadFile(Path("copy.txt")), test::ReadFile(written));
    QCOMPARE(form_->windowTitle(), QString::fromUtf8("copy.txt[*] — Parlavo"));

    // New forgets the document.
    Trigger("new");
    QCOMPARE(form_->windowTitle(), QStringLiteral("Parlavo"));
    QVERIFY(form_->documentPath().isEmpty());
  }

  // After Clear the window holds no document: the next Save asks for a name
  // and the file saved before keeps its texts.
  void clearForgetsTheDocument() {
    Box("sptext")->setPlainText(QStringLiteral("Hola"));
    fake_.files.answers = {Path("a.txt")};
    Trigger("save");
    // Kept to compare after the second save: had Clear left the path in place, "otro texto" would
    // have overwritten this file.
    const QByteArray saved = test::ReadFile(Path("a.txt"));
    QCOMPARE(form_->windowTitle(), QString::fromUtf8("a.txt[*] — Parlavo"));
    form_->findChild<QPushButton*>(QStringLiteral("cmdClear"))->click();
    QCOMPARE(form_->windowTitle(), QStringLiteral("Parlavo"));
    QVERIFY(form_->documentPath().isEmpty());
    Box("sptext")->setPlainText(QStringLiteral("otro texto"));
    fake_.files.shown.clear();
    fake_.files.answers = {Path("b.txt")};
    QVERIFY(Activate());
    QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(fake_.files.shown.size(), std::size_t(1));
    QCOMPARE(test::ReadFile(Path("a.txt")), saved);
    QVERIFY(test::ReadFile(Path("b.txt")).contains("otro texto"));
  }

  // A translation older than its original is greyed with a note, and Save
  // asks first: translate and save, save as it is, or nothing.
  void aStaleTranslationIsShownAndAskedAbout_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("saved");  // empty: nothing written
    // Both words are translated again, "Hola hola" to "Hello hello", and the three spaces are the
    // padding a run leaves after its output.
    QTest::newRow("Translate and Save") << int(MessageAnswer::Yes) << QByteArray("=============\r\nHello hello   \r\n");
    QTest::newRow("Save as It Is") << int(MessageAnswer::No) << QByteArray("=============\r\nHello   \r\n");
    QTest::newRow("Cancel") << int(MessageAnswer::Cancel) << QByteArray();
  }
  void aStaleTranslationIsShownAndAskedAbout() {
    QFETCH(int, answer);
    QFETCH(QByteArray, saved);
    auto* note = form_->findChild<QLabel*>(QStringLiteral("staleNote"));
    // Compares the box's active text colour with its disabled one, so the check holds under
    // whichever palette is in use.
    const auto Greyed = [&] {
      const QPalette palette = Box("entext")->palette();
      return palette.color(QPalette::Active, QPalette::Text) == palette.color(QPalette::Disabled, QPalette::Text);
    };
    Box("sptext")->setPlainText(QStringLiteral("Hola"));
    // The translation goes on after this call returns, so its end has to be awaited before the
    // note and colours mean anything.
    form_->Translate();
    QVERIFY(test::WaitForTranslation(*form_));
    QVERIFY(note->isHidden());
    QVERIFY(!Greyed());
    // Adds to the existing text as typing would, without replacing it. Any change to the original
    // after a run makes the translation stale.
    QTextCursor end(Box("sptext")->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" hola"));
    QVERIFY(!note->isHidden());
    QVERIFY(Greyed());
    // The run's counts give way to the note, not drawn over it.
    QCOMPARE(form_->findChild<QStatusBar*>()->currentMessage(), QString());

    fake_.messages.answers = {MessageAnswer(answer)};
    fake_.files.answers = {Path("doc.txt")};
    Trigger("save");
    QCOMPARE(fake_.messages.shown.at(0).kind, MessageKind::TranslateSaveAsItIsCancel());
    if (saved.isEmpty()) {
      QVERIFY(!QFileInfo::exists(Path("doc.txt")));
      QVERIFY(Greyed());
      return;
    }
    QVERIFY(test::ReadFile(Path("doc.txt")).endsWith(saved));
    // Only a new translation removes the note. After Save as It Is the file is written, but the
    // translation shown is still older than its original.
    QCOMPARE(note->isHidden(), answer == int(MessageAnswer::Yes));
  }

  // A save in place that fails keeps the mark and the text; nothing of the
  // old file is lost.
  void aFailedSaveInPlaceKeepsTheFileAndTheMark() {
    QDir().mkdir(Path("docs"));
    test::WriteFile(Path("docs/a.txt"),
                    "(Original Text)\r\n===============\r\nHola\r\n\r\n\r\n\r\n(Translation)\r\n"
                    "=============\r\nHello\r\n");
    fake_.files.answers = {Path("docs/a.txt")};
    Trigger("open");
    Box("entext")->setPlainText(QStringLiteral("new"));
    // The folder goes and a file takes its name: the write must fail.
    QVERIFY(QDir(Path("docs")).removeRecursively());
    // With a regular file where the folder was, the document's path can no longer be written, and
    // again not even by root.
    test::WriteFile(Path("docs"), "a file now");
    Trigger("save");
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QVERIFY(fake_.messages.shown[0].prompt.contains(QStringLiteral("not saved")));
    // Had the mark been cleared, New or closing would drop the text without asking, although no
    // file holds it.
    QVERIFY(form_->isWindowModified());
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("new"));
  }

  // The last five files opened or saved, newest first; a file that went is
  // greyed out; choosing one opens it after the unsaved-text question.
  void recentFilesOpenAndGreyOutTheMissing() {
    // Seven opens of six files. Opening 2.txt again moves it to the front instead of listing it
    // twice, and 1.txt falls off the end, which leaves 2, 6, 5, 4, 3.
    for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt", "6.txt", "2.txt"}) {
      test::WriteFile(Path(name), name);
      fake_.files.answers = {Path(name)};
      Trigger("open");
    }
    QStringList expected;
    for (const char* name : {"2.txt", "6.txt", "5.txt", "4.txt", "3.txt"})
      expected << QFileInfo(Path(name)).absoluteFilePath();
    QCOMPARE(form_->recentFiles(), expected);
    auto* menu = form_->findChild<QMenu*>(QStringLiteral("recentFiles"));
    QFile::remove(Path("5.txt"));
    // Whether the files still exist is looked at when the menu is about to open, so the signal is
    // sent by hand. 5.txt is third in the list and must now be disabled.
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 5);
    QVERIFY(!form_->findChild<QAction*>(QStringLiteral("recentFile3"))->isEnabled());
    QAction* fourth = form_->findChild<QAction*>(QStringLiteral("recentFile4"));
    QVERIFY(fourth->isEnabled());
    // The number is the entry's place in the list and its mnemonic. That it matches the file's
    // name here is chance.
    QCOMPARE(fourth->text(), QStringLiteral("&4 4.txt"));

    Box("sptext")->setPlainText(QStringLiteral("typed"));
    fake_.messages.answers = {MessageAnswer::Cancel};
    fourth->trigger();
    QCOMPARE(Box("sptext")->toPlainText(), QStringLiteral("typed"));
    // The same entry again, this time giving up the typed text. The file opens and moves to the
    // front of the list.
    fake_.messages.answers = {MessageAnswer::No};
    fourth->trigger();
    QCOMPARE(Box("sptext")->toPlainText(), QStringLiteral("4.txt"));
    QCOMPARE(form_->recentFiles().first(), QFileInfo(Path("4.txt")).absoluteFilePath());
  }

  void recentFilesAreRememberedBetweenStarts() {
    CloseMainWindow();
    QTemporaryDir settings_folder;
    dir_ = std::make_unique<test::WorkingDirectory>("hello:hola\r\n");
    Platform platform = fake_.platform();
    // Both windows share this settings file, which lies in a folder of its own, so the list can
    // come only from there and not from the first window's memory.
    platform.settings_file = settings_folder.filePath(QStringLiteral("Parlavo.conf"));
    test::WriteFile(Path("kept.txt"), "uno");
    form_ = std::make_unique<MainWindow>(platform);
    QVERIFY(form_->Load());
    fake_.files.answers = {Path("kept.txt")};
    Trigger("open");
    // The new window is constructed before the assignment destroys the old one; Load then runs
    // with only the new one left.
    form_ = std::make_unique<MainWindow>(platform);
    QVERIFY(form_->Load());
    QCOMPARE(form_->recentFiles(), QStringList{QFileInfo(Path("kept.txt")).absoluteFilePath()});
    QVERIFY(form_->findChild<QAction*>(QStringLiteral("recentFile1"))->isEnabled());
    // The next Open starts where the last file was, offering any file too.
    fake_.files.shown.clear();
    Trigger("open");
    QCOMPARE(fake_.files.shown.at(0).InitDir, QFileInfo(Path("kept.txt")).absolutePath());
    QCOMPARE(fake_.files.shown.at(0).Filter, QStringLiteral("Text file (*.txt)|*.txt|All files (*)|*"));
  }

  // Open and Save As start in the folder of the file opened or saved last.
  void theDialogsStartWhereTheLastFileWas() {
    QDir().mkdir(Path("sub"));
    test::WriteFile(Path("sub/a.txt"), "uno");
    QVERIFY(fake_.files.shown.empty());
    fake_.files.answers = {Path("sub/a.txt")};
    Trigger("open");
    QCOMPARE(fake_.files.shown.at(0).InitDir, QString());  // the working folder, at first
    fake_.files.answers = {Path("b.txt")};
    Trigger("saveAs");
    // Opening sub/a.txt moved the starting folder there. Saving b.txt one level up moves it back,
    // as the third dialog shows.
    QCOMPARE(fake_.files.shown.at(1).InitDir, QFileInfo(Path("sub/a.txt")).absolutePath());
    Trigger("open");
    QCOMPARE(fake_.files.shown.at(2).InitDir, QFileInfo(Path("b.txt")).absolutePath());
  }

  // A file dropped on a box or elsewhere on the window is opened; dropped
  // text goes into the original box where it falls, and never into the
  // translation box.
  void droppedFilesOpenAndDroppedTextStaysText_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("source");       // the original box afterwards
    QTest::addColumn<QString>("translation");  // the translation box afterwards
    QTest::newRow("a file on the original box") << "sptext" << true << "dropped file\n" << QString();
    QTest::newRow("a file on the translation box") << "entext" << true << "dropped file\n" << QString();
    QTest::newRow("a file on a label") << "Label1" << true << "dropped file\n" << QString();
    QTest::newRow("text on the original box") << "sptext" << false << "old text"
                                              << "old translation";
    // The translation box refuses text, and so does the window behind it, so no drop is delivered
    // and both boxes stay as they were.
    QTest::newRow("text on the translation box") << "entext" << false << "old"
                                                 << "old translation";
  }
  void droppedFilesOpenAndDroppedTextStaysText() {
    QFETCH(QString, target);
    QFETCH(bool, file);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    test::WriteFile(Path("drop.txt"), "dropped file\r\n");
    Box("sptext")->setPlainText(QStringLiteral("old"));
    Box("entext")->setPlainText(QStringLiteral("old translation"));
    // Needed by the rows that drop a file, since opening it asks about the unsaved text first.
    fake_.messages.answers = {MessageAnswer::No};
    QMimeData data;
    if (file)
      data.setUrls({QUrl::fromLocalFile(Path("drop.txt"))});
    else
      data.setText(QStringLiteral(" text"));
    auto* widget = form_->findChild<QWidget*>(target);
    // A QPlainTextEdit receives its drag events on the viewport inside it, not on the outer
    // widget.
    QWidget* receiver =
        qobject_cast<QPlainTextEdit*>(widget) ? qobject_cast<QPlainTextEdit*>(widget)->viewport() : widget;
    // The box holds one short line, so its centre lies beyond the text and the drop lands at the
    // end: "old" becomes "old text".
    const QPoint end = receiver->rect().center();
    // Delivered as the window system would: to the widget under the
    // pointer, which passes what it refuses on to the window.
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &enter);
    QWidget* accepting = enter.isAccepted() ? receiver : form_.get();
    if (!enter.isAccepted()) {
      // The window gets the same point in its own coordinates. If it refuses as well, accepting
      // becomes null and no drop is sent.
      QDragEnterEvent again(form_->mapFromGlobal(receiver->mapToGlobal(end)), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
      QApplication::sendEvent(form_.get(), &again);
      if (!again.isAccepted()) accepting = nullptr;
    }
    if (accepting) {
      QDropEvent drop(accepting == form_.get() ? form_->mapFromGlobal(receiver->mapToGlobal(end)) : end, Qt::CopyAction,
                      &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(accepting, &drop);
    }
    // Retries for a while, so the file may also be opened after the drop event has returned.
    QTRY_COMPARE(Box("sptext")->toPlainText(), source);
    QCOMPARE(Box("entext")->toPlainText(), translation);
    if (file) QCOMPARE(form_->documentPath(), QFileInfo(Path("drop.txt")).absoluteFilePath());
  }

  // Copy Translation and Swap take the translation as the run gave it: the
  // three spaces shown after it are cut while the box ends with them, and
  // only those; with no translation the clipboard keeps what it holds.
  void copyAndSwapTakeTheTranslationWithoutThePadding_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("taken");  // empty: nothing to copy
    QTest::newRow("as a run shows it") << "Hello world   "
                                       << "Hello world";
    // Five spaces, of which the last three count as padding, so two of the user's own remain.
    QTest::newRow("the user's own spaces after it") << "Hello world     "
                                                    << "Hello world  ";
    QTest::newRow("edited at its end") << "Hello world!"
                                       << "Hello world!";
    // Nothing is left once the padding is cut, so this counts as no translation and the clipboard
    // keeps "before".
    QTest::newRow("only the padding") << "   " << QString();
    QTest::newRow("empty") << QString() << QString();
  }
  void copyAndSwapTakeTheTranslationWithoutThePadding() {
    QFETCH(QString, shown);
    QFETCH(QString, taken);
    Box("sptext")->setPlainText(QStringLiteral("Hola"));
    Box("entext")->setPlainText(shown);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Trigger("copyTranslation");
    QCOMPARE(QGuiApplication::clipboard()->text(), taken.isEmpty() ? QStringLiteral("before") : taken);
    QCOMPARE(form_->findChild<QStatusBar*>()->currentMessage(), taken.isEmpty()
                                                                    ? QStringLiteral("There is no translation to copy.")
                                                                    : QStringLiteral("The translation was copied."));
    // Swap works without a translation too: the original box ends up empty and "Hola" moves to the
    // other side.
    Trigger("swap");
    QCOMPARE(Box("sptext")->toPlainText(), taken);
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("Hola"));
  }

  void copyTranslationCopiesTheWholeTranslationWhereverTheFocusIs() {
    Box("sptext")->setPlainText(QStringLiteral("Hola\nmundo"));
    Box("entext")->setPlainText(QStringLiteral("Hello\nworld"));
    Box("sptext")->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Click("Toolbar2_CopyTranslation");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Hello\nworld"));
    // Emptied so that the text found after the key press cannot be left over from the button.
    QGuiApplication::clipboard()->clear();
    QVERIFY(Activate());
    QTest::keyClick(form_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Hello\nworld"));
  }

  // Swap exchanges both texts and the direction, and Undo (the menu's or the
  // box's own key) puts all three back at once, until either box changes.
  void swapIsOneUndoableStep_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Edit menu") << false;
    QTest::newRow("keys in a box") << true;
  }
  void swapIsOneUndoableStep() {
    QFETCH(bool, byKey);
    // Checked means Spanish to English. Undo has to restore it along with the two texts.
    auto* spanish = form_->findChild<QRadioButton*>(QStringLiteral("Option1"));
    Box("sptext")->setPlainText(QStringLiteral("Hola"));
    Box("entext")->setPlainText(QStringLiteral("Hello"));
    QVERIFY(Activate());
    Box("sptext")->setFocus();
    // Takes the same step through the menu action or through the platform's own key sent to the
    // box, so both rows run identical checks.
    const auto Step = [&](bool redo) {
      if (!byKey) return Trigger(redo ? "redo" : "undo");
      QTest::keySequence(Box("sptext"), redo ? QKeySequence::Redo : QKeySequence::Undo);
    };
    const auto Shows = [&](const char* source, const char* translation, bool from_spanish) {
      return Box("sptext")->toPlainText() == QString::fromUtf8(source) &&
             Box("entext")->toPlainText() == QString::fromUtf8(translation) && spanish->isChecked() == from_spanish;
    };
    QTest::keyClick(form_.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Shows("Hello", "Hola", false));
    Step(false);
    QVERIFY(Shows("Hola", "Hello", true));
    Step(true);
    QVERIFY(Shows("Hello", "Hola", false));
    Click("Toolbar2_Swap");
    QVERIFY(Shows("Hola", "Hello", true));
    // A change after the swap: Undo is the box's own again.
    Box("sptext")->moveCursor(QTextCursor::Start);
    QTest::keyClicks(Box("sptext"), QStringLiteral("!"));
    // Undoes only the typed "!", because typing after the swap has ended the step that covers both
    // boxes and the direction.
    Step(false);
    QVERIFY(Shows("Hola", "Hello", true));
    Step(false);  // the swap's own step in the original box only
    // The original goes back from "Hola" to "Hello" while the translation and the direction stay,
    // which is why both boxes now show the same word.
    QVERIFY(Shows("Hello", "Hello", true));
  }

  void clipboardCommandsActOnTheFocusedBox() {
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QPlainTextEdit* box = Box("sptext");
    box->setPlainText(QStringLiteral("Hola mundo"));
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(5);
    // Characters 5 to 10 of "Hola mundo" are "mundo". The space at position 4 stays outside, so
    // the cut leaves "Hola " with its space.
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    QCOMPARE(QApplication::focusWidget(), box);

    Trigger("copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("mundo"));
    QCOMPARE(box->toPlainText(), QStringLiteral("Hola mundo"));
    Click("Toolbar1_Cut");
    QCOMPARE(box->toPlainText(), QStringLiteral("Hola "));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Adiós"));
    // The paste goes in where the cut left the cursor, after the space, and gives "Hola Adiós".
    Trigger("paste");
    QCOMPARE(box->toPlainText(), QString::fromUtf8("Hola Adiós"));
    Trigger("copy");  // nothing selected: the clipboard ends up empty
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }
};

}  // namespace parlavo

// The application object made here also provides the clipboard, which the tests share with the
// desktop. That is why they set a known text before checking it.
QTEST_MAIN(parlavo::DocumentCommandsTest)
#include "document_commands_test.moc"
