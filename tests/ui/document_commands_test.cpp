#include <sys/stat.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "main_window_fixture.h"
#include "ui/main_window/main_window.h"
#include "working_directory.h"

namespace parlavo {

class DocumentCommandsTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  QPlainTextEdit* Box(const char* name) { return form_->findChild<QPlainTextEdit*>(QString::fromUtf8(name)); }
  void Trigger(const char* action) { form_->findChild<QAction*>(QString::fromUtf8(action))->trigger(); }
  void Click(const char* button) { form_->findChild<QToolButton*>(QString::fromUtf8(button))->click(); }

 private slots:
  void init() { QVERIFY(OpenMainWindow("hello:hola\r\n")); }
  void cleanup() { CloseMainWindow(); }

  void saveWritesTheDocumentAndForgetsTheName() {
    Box("sptext")->setPlainText(QStringLiteral("Hola"));
    Box("entext")->setPlainText(QStringLiteral("Hello"));
    fake_.files.answers = {Path("doc.txt")};
    Trigger("save");
    QCOMPARE(test::ReadFile(Path("doc.txt")),
             QByteArray("(Original Text)\r\n===============\r\nHola\r\n\r\n\r\n\r\n(Translation)\r\n=============\r\n"
                        "Hello\r\n"));
    QCOMPARE(fake_.files.shown.at(0).FileName, QStringLiteral("Original and Translation.txt"));
    QCOMPARE(fake_.files.shown.at(0).Flags, CommonDialog::kConfirmOverwrite | CommonDialog::kNoValidate);
    QCOMPARE(form_->fileDialog().FileName, QString());
  }

  void cancelledAndFailedSavesKeepTheNameAndTheFile() {
    Box("entext")->setPlainText(QStringLiteral("Hello"));
    Click("Toolbar1_Save");  // cancelled
    QCOMPARE(form_->fileDialog().FileName, QStringLiteral("Original and Translation.txt"));

    test::WriteFile(Path("plain"), "old");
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
    fake_.files.answers = {Path("doc.txt")};
    Trigger("open");
    QVERIFY(Box("sptext")->toPlainText().contains(text));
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
    QTest::newRow("CR LF") << QByteArray("uno\r\ndos") << "uno\ndos";
    QTest::newRow("LF") << QByteArray("uno\ndos\n") << "uno\ndos\n";
    QTest::newRow("CR") << QByteArray("uno\rdos") << "uno\ndos";
    QTest::newRow("UTF-8") << QByteArray("canci\xC3\xB3n") << QString::fromUtf8("canción");
    QTest::newRow("UTF-8 BOM") << QByteArray(
                                      "\xEF\xBB\xBF"
                                      "a\xC3\xB1o")
                               << QString::fromUtf8("año");
    QTest::newRow("Windows-1252") << QByteArray("canci\xF3n") << QString::fromUtf8("canción");
    QTest::newRow("empty") << QByteArray() << QString();
  }
  void openKeepsLinesAndReadsBothEncodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    test::WriteFile(Path("in.txt"), bytes);
    Box("sptext")->setPlainText(QStringLiteral("before"));
    fake_.messages.answers = {MessageAnswer::No};  // the unsaved text is discarded
    fake_.files.answers = {Path("in.txt")};
    Click("Toolbar1_Open");
    QCOMPARE(Box("sptext")->toPlainText(), text);
    QCOMPARE(form_->fileDialog().FileName, QString());
  }

  // New asks when either box holds text not saved yet, and clears only
  // when nothing would be lost.
  void openOpensTheNameAsTypedAndOnlyRegularFiles_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");  // empty: refused with a message
    QTest::newRow("a name without a dot, both files there") << "README"
                                                            << "readme";
    QTest::newRow("the same name with its extension") << "README.txt"
                                                      << "readme with txt";
    QTest::newRow("the extension completes a missing name") << "notes"
                                                            << "notes";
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
    fake_.files.answers = {typed.startsWith(QLatin1Char('/')) ? typed : Path(typed.toUtf8().constData())};
    Trigger("open");
    if (text.isEmpty()) {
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
    QTest::newRow("empty boxes") << QString() << QString() << 0 << QString() << false << true;
    QTest::newRow("typed text, answered No")
        << "Hola" << QString() << int(MessageAnswer::No) << QString() << true << true;
    QTest::newRow("translation, answered No") << "Hola"
                                              << "Hello" << int(MessageAnswer::No) << QString() << true << true;
    QTest::newRow("answered Yes, save cancelled") << "Hola"
                                                  << "Hello" << int(MessageAnswer::Yes) << QString() << true << false;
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
    fake_.files.answers = {saveAs.isEmpty() ? QString() : Path(saveAs.toUtf8().constData())};
    Trigger("new");
    QCOMPARE(!fake_.messages.shown.empty(), asked);
    if (asked) QCOMPARE(fake_.messages.shown[0].kind, MessageKind::SaveDiscardCancel());
    QCOMPARE(Box("sptext")->toPlainText(), cleared ? QString() : source);
    QCOMPARE(Box("entext")->toPlainText(), cleared ? QString() : translation);
    if (!cleared && MessageAnswer(answer) == MessageAnswer::Yes)
      QVERIFY(fake_.messages.shown.back().prompt.contains(QStringLiteral("kept")));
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

  void clipboardCommandsActOnTheFocusedBox() {
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QPlainTextEdit* box = Box("sptext");
    box->setPlainText(QStringLiteral("Hola mundo"));
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(5);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    QCOMPARE(QApplication::focusWidget(), box);

    Trigger("copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("mundo"));
    QCOMPARE(box->toPlainText(), QStringLiteral("Hola mundo"));
    Click("Toolbar1_Cut");
    QCOMPARE(box->toPlainText(), QStringLiteral("Hola "));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Adiós"));
    Trigger("paste");
    QCOMPARE(box->toPlainText(), QString::fromUtf8("Hola Adiós"));
    Trigger("copy");  // nothing selected: the clipboard ends up empty
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::DocumentCommandsTest)
#include "document_commands_test.moc"
