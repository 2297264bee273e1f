#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "main_window_test.h"
#include "working_directory.h"
#include "ui/main/form1.h"

namespace parlavo {

class DocumentCommandsTest : public test::MainWindowTest {
  Q_OBJECT

 private:

  QPlainTextEdit* Box(const char* name) { return form_->findChild<QPlainTextEdit*>(QString::fromUtf8(name)); }
  void Trigger(const char* action) { form_->findChild<QAction*>(QString::fromUtf8(action))->trigger(); }

 private slots:
  void init() {
    QVERIFY(OpenMainWindow("hello:hola\r\n"));
  }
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
    QCOMPARE(fake_.files.shown.at(0).Flags, 258);
    QCOMPARE(form_->CommonDialog1().FileName, QString());
  }

  void cancelledAndFailedSavesKeepTheNameAndTheFile() {
    Box("entext")->setPlainText(QStringLiteral("Hello"));
    Trigger("Toolbar1_Save");  // cancelled
    QCOMPARE(form_->CommonDialog1().FileName, QStringLiteral("Original and Translation.txt"));

    test::WriteFile(Path("plain"), "old");
    fake_.files.answers = {Path("plain") + QStringLiteral("/doc.txt")};  // a path under a regular file
    Trigger("save");
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QVERIFY(fake_.messages.shown[0].prompt.contains(QStringLiteral("not saved")));
    QCOMPARE(test::ReadFile(Path("plain")), QByteArray("old"));
    QCOMPARE(form_->CommonDialog1().FileName, QStringLiteral("Original and Translation.txt"));
  }

  void saveRefusesCharactersTheFileCannotHold() {
    test::WriteFile(Path("doc.txt"), "old");
    Box("sptext")->setPlainText(QString::fromUtf8("жук"));
    fake_.files.answers = {Path("doc.txt")};
    Trigger("save");
    QVERIFY(fake_.messages.shown.at(0).prompt.contains(QString::fromUtf8("\"ж\"")));
    QCOMPARE(test::ReadFile(Path("doc.txt")), QByteArray("old"));
  }

  void saveWithBothBoxesEmptyOnlyTellsSo() {
    Trigger("save");
    QCOMPARE(fake_.messages.shown.at(0).prompt, QStringLiteral("There is no original text or translation to save."));
    QCOMPARE(fake_.messages.shown.at(0).button_code, 64);
    QVERIFY(fake_.files.shown.empty());
  }

  void openKeepsLinesAndReadsBothEncodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF") << QByteArray("uno\r\ndos") << "uno\ndos";
    QTest::newRow("LF") << QByteArray("uno\ndos\n") << "uno\ndos\n";
    QTest::newRow("CR") << QByteArray("uno\rdos") << "uno\ndos";
    QTest::newRow("UTF-8") << QByteArray("canci\xC3\xB3n") << QString::fromUtf8("canción");
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF" "a\xC3\xB1o") << QString::fromUtf8("año");
    QTest::newRow("Windows-1252") << QByteArray("canci\xF3n") << QString::fromUtf8("canción");
    QTest::newRow("empty") << QByteArray() << QString();
  }
  void openKeepsLinesAndReadsBothEncodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    test::WriteFile(Path("in.txt"), bytes);
    Box("sptext")->setPlainText(QStringLiteral("before"));
    fake_.files.answers = {Path("in.txt")};
    Trigger("Toolbar1_Open");
    QCOMPARE(Box("sptext")->toPlainText(), text);
    QCOMPARE(form_->CommonDialog1().FileName, QString());
  }

  void newAsksOnlyWhenThereIsATranslationAndAlwaysClears_data() {
    QTest::addColumn<QString>("translation");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::newRow("no translation") << QString() << 0 << false;
    QTest::newRow("answered No") << QStringLiteral("Hello") << int(MessageAnswer::No) << true;
    QTest::newRow("answered Yes, save cancelled") << QStringLiteral("Hello") << int(MessageAnswer::Yes) << true;
  }
  void newAsksOnlyWhenThereIsATranslationAndAlwaysClears() {
    QFETCH(QString, translation);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    Box("sptext")->setPlainText(QStringLiteral("Hola"));
    Box("entext")->setPlainText(translation);
    fake_.messages.answers = {MessageAnswer(answer)};
    Trigger("new");
    QCOMPARE(fake_.messages.shown.size(), std::size_t(asked ? 1 : 0));
    if (asked) QCOMPARE(fake_.messages.shown[0].button_code, 36);
    QCOMPARE(fake_.files.shown.size(), std::size_t(answer == int(MessageAnswer::Yes) ? 1 : 0));
    QCOMPARE(Box("sptext")->toPlainText(), QString());
    QCOMPARE(Box("entext")->toPlainText(), QString());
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
    Trigger("Toolbar1_Cut");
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
