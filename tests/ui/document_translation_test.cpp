// File > Translate Document through the window: the dialogs answered by the
// fakes, the run on its thread, the file it writes, and what it says.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTest>

#include "documents/zip_fixture.h"
#include "main_window_fixture.h"
#include "ui/main_window/main_window.h"

namespace parlavo {

// Drives the menu command with queued answers, then compares what the fakes recorded with the
// files left in the working directory. File answers go in pairs, the document to open and then the
// name to save under, and a message answer is needed only where the fake's default will not do.
// QTest calls init and cleanup around each test and each data row, so the window, the queues and
// pagina.html start afresh every time. TranslateDocument returns only when no run is going, so the
// checks after it see the final state.
class DocumentTranslationTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // Translates as the menu does and waits for the run to end.
  bool TranslateDocument() {
    // The fakes answer at once, so no dialog holds up the trigger. The wait handles events while
    // it polls, and returns at once where no run was started; after a minute it gives up with
    // false.
    form_->findChild<QAction*>(QStringLiteral("translateDocument"))->trigger();
    return QTest::qWaitFor([&] { return !form_->translatingDocument(); }, 60000);
  }
  // Comparing the whole list checks the wording, the order and the number of messages together.
  QStringList Prompts() const {
    QStringList prompts;
    for (const auto& shown : fake_.messages.shown) prompts << shown.prompt;
    return prompts;
  }

 private slots:
  void init() {
    QVERIFY(OpenMainWindow("hello:hola\r\nworld:mundo\r\nthe:el\r\n"));
    // The class attribute and the pre element hold "hola" too: both must come out unchanged while
    // the text around them is translated.
    test::WriteFile(Path("pagina.html"), "<p class=\"hola\">hola <b>mundo</b></p><pre>hola</pre>");
  }
  void cleanup() { CloseMainWindow(); }

  void writesTheTranslationWhereTheUserChose() {
    // Both dialogs take from this one queue: the first path answers Open, the second Save.
    fake_.files.answers = {Path("pagina.html"), Path("page.html")};
    // Without a queued No the fake would answer Yes and the page would be opened.
    fake_.messages.answers = {MessageAnswer::No};
    QVERIFY(TranslateDocument());
    QCOMPARE(test::ReadFile(Path("page.html")), QByteArray("<p class=\"hola\">hello <b>world</b></p><pre>hola</pre>"));
    // The source must keep its bytes: the translation goes to the other path.
    QCOMPARE(test::ReadFile(Path("pagina.html")), QByteArray("<p class=\"hola\">hola <b>mundo</b></p><pre>hola</pre>"));
    // The name offered carries the target language, beside the document.
    QCOMPARE(fake_.files.shown.size(), std::size_t{2});
    // Entry 0 is the Open dialog and entry 1 the Save dialog, here offering pagina.en.html for
    // pagina.html.
    QCOMPARE(fake_.files.shown[1].FileName, QStringLiteral("pagina.en.html"));
    QCOMPARE(fake_.files.shown[1].InitDir, QFileInfo(Path("pagina.html")).absolutePath());
    QCOMPARE(fake_.files.shown[1].Flags, CommonDialog::kConfirmOverwrite);
    QCOMPARE(
        Prompts(),
        QStringList{
            QStringLiteral("The translation was saved as \u201C%1\u201D.\r\nOpen it now?").arg(Path("page.html"))});
    QVERIFY(fake_.opened.empty());
    QVERIFY(Child<QStatusBar>("StatusBar1")->currentMessage().contains(QStringLiteral("page.html")));
  }

  // An office document's bytes go whole to its translation: the bold run
  // follows its word.
  void translatesAnOfficeDocument() {
    // Two runs, bold "hola" and plain " mundo"; xml:space keeps the space that begins the second.
    const std::string open =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body><w:p><w:r><w:rPr><w:b/></w:rPr><w:t>hola</w:t></w:r><w:r><w:t xml:space=\"preserve\">"
        " mundo</w:t></w:r></w:p></w:body></w:document>";
    const std::string document = test::Zip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", open}});
    test::WriteFile(Path("carta.docx"), QByteArray::fromStdString(document));
    fake_.files.answers = {Path("carta.docx"), Path("letter.docx")};
    fake_.messages.answers = {MessageAnswer::No};
    QVERIFY(TranslateDocument());
    QCOMPARE(fake_.files.shown[1].FileName, QStringLiteral("carta.en.docx"));
    const std::string body = test::ZipMember(test::ReadFile(Path("letter.docx")).toStdString(), "word/document.xml");
    // Finding "hello" directly after the bold properties shows that the word stayed in its
    // formatted run, not merely that it was translated.
    QVERIFY2(body.find("<w:b/></w:rPr><w:t>hello</w:t>") != std::string::npos, body.c_str());
    QVERIFY2(body.find("world") != std::string::npos, body.c_str());
  }

  void opensTheTranslationWhenAsked() {
    // Two runs take two paths each, so the queue holds Open, Save, Open, Save.
    fake_.files.answers = {Path("pagina.html"), Path("page.html"), Path("pagina.html"), Path("other.html")};
    QVERIFY(TranslateDocument());  // Yes, by default
    QCOMPARE(fake_.opened, std::vector<QString>{Path("page.html")});
    // The fake now reports that no program took the file. The second run therefore shows two
    // boxes, the question (again Yes by default) and then the failure, which is why the last
    // prompt is compared.
    fake_.opens = false;
    QVERIFY(TranslateDocument());
    QCOMPARE(Prompts().last(), QStringLiteral("No program could open \u201C%1\u201D.").arg(Path("other.html")));
  }

  void cancelledDialogsTranslateNothing() {
    // An empty string is a cancelled dialog. The first run ends at Open; the second chooses a
    // document and cancels at Save.
    fake_.files.answers = {QString()};
    QVERIFY(TranslateDocument());
    fake_.files.answers = {Path("pagina.html"), QString()};
    QVERIFY(TranslateDocument());
    QVERIFY(fake_.messages.shown.empty());
    // Listing the folder catches a translation written under any .html name, such as the one
    // offered.
    QCOMPARE(QDir(QFileInfo(Path("pagina.html")).absolutePath()).entryList({QStringLiteral("*.html")}),
             QStringList{QStringLiteral("pagina.html")});
  }

  void neverWritesOverTheDocumentItself() {
    // The "./" spells the same file another way, so the refusal must not depend on both paths
    // being written alike.
    fake_.files.answers = {Path("pagina.html"), Path("./pagina.html")};
    QVERIFY(TranslateDocument());
    QCOMPARE(Prompts(), QStringList{QStringLiteral("The translation cannot replace the document it translates.")});
    QCOMPARE(test::ReadFile(Path("pagina.html")), QByteArray("<p class=\"hola\">hola <b>mundo</b></p><pre>hola</pre>"));
  }

  void aFaultSaysWhyAndWritesNothing_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::newRow("a damaged subtitle file") << "bad.srt" << QByteArray("hola mundo\n") << "bad.en.srt"
                                             << "bad.srt\u201D: line 1: a subtitle begins with its number";
    // Empty bytes mean that the document is the page init wrote. The target cannot be created,
    // since its parent, pagina.html, is a file and not a folder.
    QTest::newRow("a translation under a regular file") << "pagina.html" << QByteArray() << "pagina.html/page.html"
                                                        << "pagina.html/page.html";
  }
  void aFaultSaysWhyAndWritesNothing() {
    QFETCH(QString, document);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, target);
    QFETCH(QString, message);
    // Writing the empty bytes would wipe the page that the second row translates.
    if (!bytes.isEmpty()) test::WriteFile(Path(document.toUtf8().constData()), bytes);
    fake_.files.answers = {Path(document.toUtf8().constData()), Path(target.toUtf8().constData())};
    QVERIFY(TranslateDocument());
    // One message means that the fault is not followed by the offer to open the translation.
    QCOMPARE(fake_.messages.shown.size(), std::size_t{1});
    QVERIFY2(fake_.messages.shown[0].prompt.contains(message), qPrintable(fake_.messages.shown[0].prompt));
    QCOMPARE(fake_.messages.shown[0].kind, MessageKind::Critical());
    QVERIFY(!QFile::exists(Path(target.toUtf8().constData())));
  }

  // Esc stops the run between blocks, and nothing is written.
  void escStopsAndNothingIsWritten() {
    QByteArray page;
    // 20,000 paragraphs of 18 bytes make 360,000 bytes, to keep the run going until it is stopped.
    for (int i = 0; i < 20000; ++i) page += "<p>hola mundo</p>\n";
    test::WriteFile(Path("larga.html"), page);
    fake_.files.answers = {Path("larga.html"), Path("long.html")};
    // Triggered directly, because TranslateDocument would wait for the run to end and leave
    // nothing to stop.
    form_->findChild<QAction*>(QStringLiteral("translateDocument"))->trigger();
    QVERIFY(form_->translatingDocument());
    QAction* stop = form_->findChild<QAction*>(QStringLiteral("stopTranslation"));
    QVERIFY(stop->isEnabled());
    stop->trigger();
    QVERIFY(QTest::qWaitFor([&] { return !form_->translatingDocument(); }, 60000));
    QVERIFY(!QFile::exists(Path("long.html")));
    // A stop the user asked for is told in the status line alone, with no box to dismiss.
    QVERIFY(fake_.messages.shown.empty());
    QVERIFY(!stop->isEnabled());
    QCOMPARE(Child<QStatusBar>("StatusBar1")->currentMessage(),
             QStringLiteral("The document was not translated: nothing was saved."));
  }
};

}  // namespace parlavo

// Supplies main with a QApplication and runs the private slots as tests. The moc include below is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(parlavo::DocumentTranslationTest)
#include "document_translation_test.moc"
