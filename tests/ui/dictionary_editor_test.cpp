/*
 * Drives the word-pair dialog through its real widgets and checks three things after each step:
 * the pairs the editor holds in memory, the bytes of the index file, and the message boxes shown.
 * Each test starts with the main window and the dialog already open over a two-line dictionary.
 * Pairs go from the two boxes into a pending block, and Save and Exit, or a Yes to one of the
 * closing questions, puts that block in front of the file's lines. Answers to message boxes must
 * be queued in the fake before the action that raises them.
 */
#include "ui/dictionary_editor/dictionary_editor.h"

#include <QAccessible>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "engine/words/lookup.h"
#include "main_window_fixture.h"
#include "ui/main_window/main_window.h"
#include "working_directory.h"

namespace parlavo {

class DictionaryEditorTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // Two lines, which is what the line counts further down build on: 3 after one pair is written,
  // still 2 after an update that failed.
  const QByteArray kBefore = "dog:perro\r\ncat:gato\r\n";

  DictionaryEditor* editor() { return form_->dictionaryEditor(); }
  // Null once the dialog has closed, which is how the tests tell that it did. Call it afresh each
  // time instead of keeping the pointer, because closing and showing again may yield another
  // window.
  DictionaryEditorWindow* window() { return editor()->window(); }
  // Reads the relative name "index", so it depends on the process's current directory. The marker
  // text returned when the file won't open keeps an absent file from comparing equal to an empty
  // one.
  static QByteArray IndexBytes() {
    QFile file(QStringLiteral("index"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }
  // Sets the text directly instead of sending keys, so a test can put in line breaks and tabs that
  // typing would not produce. Nothing is pending until Add or Save and Exit takes the boxes.
  void Type(const QString& english, const QString& spanish) {
    window()->englishBox->setText(english);
    window()->spanishBox->setText(spanish);
  }
  void Add(const QString& english, const QString& spanish) {
    Type(english, spanish);
    QTest::mouseClick(window()->addButton, Qt::LeftButton);
  }
  void SaveAndExit() { QTest::mouseClick(window()->saveAndExitButton, Qt::LeftButton); }
  // Looks the word up in the dictionary the main window holds in memory, not in the file, so a
  // right answer after a save shows that the dictionary was reloaded.
  QString Translate(const char* word, Direction direction) {
    const auto result = LookupWord(form_->dictionary(), QString::fromUtf8(word).toStdU32String(), direction);
    return QString::fromStdU32String(result.text);
  }
  QStringList Titles() const {
    QStringList titles;
    for (const auto& m : fake_.messages.shown) titles << m.title + QLatin1Char('|') + m.prompt;
    return titles;
  }

 private slots:
  // Qt Test runs this before every test function and skips the function if a check here fails. The
  // tests can therefore use window() without checking it for null first.
  void init() {
    QVERIFY(OpenMainWindow(kBefore));
    form_->findChild<QPushButton*>(QStringLiteral("cmdImp"))->click();
    QVERIFY(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
  }
  void cleanup() { CloseMainWindow(); }

  void opensWithItsControlsAndFocusInTheEnglishBox() {
    QCOMPARE(window()->windowTitle(), QStringLiteral("Improve Dictionary"));
    // Wider than designed where the title needs it; taller for the list of pairs waiting.
    QCOMPARE(window()->height(), 224);
    QVERIFY(window()->width() >= 186);
    // The 186 above is only a floor. The title's width depends on the font, so the real demand is
    // measured here, with 100 pixels left over for the frame's buttons.
    QVERIFY(window()->width() >= QFontMetrics(QApplication::font()).horizontalAdvance(window()->windowTitle()) + 100);
    QCOMPARE(window()->addButton->text(), QStringLiteral("&Add"));
    QCOMPARE(window()->saveAndExitButton->text(), QStringLiteral("&Save and Exit"));
    // An auto-default button in a dialog can be pressed by Enter. Enter in the Spanish box is
    // meant to add the pair, so neither button may claim the key.
    QVERIFY(!window()->addButton->autoDefault() && !window()->saveAndExitButton->autoDefault());
    // QApplication::focusWidget() reports a widget only while one of the program's windows is
    // active, hence the wait before the focus is compared.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QCOMPARE(QApplication::focusWidget(), window()->englishBox);
  }

  void enterAddsThePairAndTheListShowsWhatWaits() {
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTest::keyClicks(window()->englishBox, QStringLiteral("dog"));
    QTest::keyClick(window()->englishBox, Qt::Key_Tab);
    QTest::keyClicks(window()->spanishBox, QStringLiteral("perro"));
    QTest::keyClick(window()->spanishBox, Qt::Key_Return);
    // The pending block is one string in the file's own form, each pair closed by CR LF. The list
    // shows the same pairs without the line end.
    QCOMPARE(editor()->pendingBlock, QStringLiteral("dog:perro\r\n"));
    QVERIFY(window()->englishBox->text().isEmpty() && window()->spanishBox->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), window()->englishBox);
    Add(QStringLiteral("cat"), QStringLiteral("gato"));
    QCOMPARE(window()->pendingList->count(), 2);
    QCOMPARE(window()->pendingList->item(1)->text(), QStringLiteral("cat:gato"));
  }

  // A pair entered twice waits once; Delete takes the chosen pair off the
  // list, and it is not written.
  void pendingPairsAreWrittenOnceAndCanBeRemoved() {
    // The third Add repeats the first pair: the block keeps big:grande in its first place and does
    // not grow, so the list counts 2 and not 3.
    Add(QStringLiteral("big"), QStringLiteral("grande"));
    Add(QStringLiteral("red"), QStringLiteral("rojo"));
    Add(QStringLiteral("big"), QStringLiteral("grande"));
    QCOMPARE(editor()->pendingBlock, QStringLiteral("big:grande\r\nred:rojo\r\n"));
    QCOMPARE(window()->pendingList->count(), 2);
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    window()->pendingList->setFocus();
    // Delete acts on the list's current row. Row 0 is big:grande, so red:rojo is the one left to
    // be written.
    window()->pendingList->setCurrentRow(0);
    QTest::keyClick(window()->pendingList, Qt::Key_Delete);
    QCOMPARE(window()->pendingList->count(), 1);
    QCOMPARE(window()->pendingList->item(0)->text(), QStringLiteral("red:rojo"));
    SaveAndExit();
    QCOMPARE(IndexBytes(), QByteArray("red:rojo\r\n") + kBefore);
  }

  // The Edit menu opens the dialog too, with its key.
  void theMenuAndItsKeyOpenTheDialog() {
    // The dialog is already open from init(), so it has to go first or the shortcut would prove
    // nothing.
    window()->close();
    QVERIFY(!window());
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_.get(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(window());
    QCOMPARE(form_->findChild<QAction*>(QStringLiteral("improveDictionary"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_I));
  }

  // Esc and the close box close the dialog; with pairs not yet written,
  // they ask first: Write, Keep waiting (Esc) or Discard.
  void closingWithPairsWaitingAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QByteArray>("index");
    QTest::newRow("Write") << int(MessageAnswer::Yes) << QString() << QByteArray("dog:perro\r\n") + kBefore;
    // Keep waiting also closes the dialog, as the check on window() for every row shows. What it
    // keeps is the pair in the editor, ready for the next time the dialog opens.
    QTest::newRow("Keep waiting") << int(MessageAnswer::Cancel) << QStringLiteral("dog:perro\r\n") << kBefore;
    QTest::newRow("Discard") << int(MessageAnswer::No) << QString() << kBefore;
  }
  void closingWithPairsWaitingAsks() {
    QFETCH(int, answer);
    QFETCH(QString, pending);
    QFETCH(QByteArray, index);
    Add(QStringLiteral("dog"), QStringLiteral("perro"));
    fake_.messages.answers = {MessageAnswer(answer)};
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTest::keyClick(window(), Qt::Key_Escape);
    QVERIFY(!window());
    QCOMPARE(fake_.messages.shown.at(0).kind, MessageKind::WriteKeepWaitingDiscard());
    QCOMPARE(editor()->pendingBlock, pending);
    QCOMPARE(IndexBytes(), index);
  }

  void escWithNothingWaitingJustCloses() {
    // Text in a box that was never added is not a waiting pair, so Esc asks nothing here even
    // though the English box is filled.
    Type(QStringLiteral("half"), QString());
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTest::keyClick(window(), Qt::Key_Escape);
    QVERIFY(!window());
    QVERIFY(fake_.messages.shown.empty());
  }

  void screenReadersHearWhatEachControlIs() {
    const auto name = [](QWidget* widget) {
      return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(name(window()->englishBox), QStringLiteral("English word"));
    QCOMPARE(name(window()->spanishBox), QStringLiteral("Spanish word"));
    QCOMPARE(name(window()->saveAndExitButton), QStringLiteral("Save and Exit"));
    // The button's text is "&Add", but a screen reader must get the name without the mnemonic
    // sign.
    QCOMPARE(name(window()->addButton), QStringLiteral("Add"));
  }

  void addCollectsPairsWithoutWriting() {
    Add(QStringLiteral("dog"), QStringLiteral("perro"));
    QCOMPARE(editor()->lastEntry, QStringLiteral("dog:perro\r\n"));
    QCOMPARE(editor()->pendingBlock, QStringLiteral("dog:perro\r\n"));
    QVERIFY(window()->englishBox->text().isEmpty() && window()->spanishBox->text().isEmpty());
    QCOMPARE(IndexBytes(), kBefore);
  }

  void addRefusesEmptyAndMultiWordPairs_data() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("spanish");
    // The expected title of the message box, not its prompt. Empty means that no message may
    // appear and the pair is taken.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("boxesKept");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("spanish empty") << "dog"
                                   << ""
                                   << "Empty Field Warning." << true << false;
    QTest::newRow("english empty") << ""
                                   << "perro"
                                   << "Empty Field Warning." << true << false;
    QTest::newRow("both with spaces") << "ice cream"
                                      << "crema helada"
                                      << "Parlavo." << false << false;
    // Spaces are refused only when both sides have them: "ice cream" with "helado" is accepted,
    // while "ice cream" with "crema helada" is refused and the boxes are emptied.
    QTest::newRow("one side with spaces") << "ice cream"
                                          << "helado"
                                          << "" << false << true;
    // A lone space counts as empty once trimmed, yet the box keeps the space as it was typed.
    QTest::newRow("a single space") << " "
                                    << "gato"
                                    << "Empty Field Warning." << true << false;
    // The colon divides the two words of a line in the file, so "in:out:dentro" could not be split
    // back into the pair meant.
    QTest::newRow("a colon in the english word") << "in:out"
                                                 << "dentro"
                                                 << "Parlavo." << true << false;
    QTest::newRow("spaces at the ends are trimmed") << " rocket "
                                                    << "cohete "
                                                    << "" << false << true;
    QTest::newRow("unstorable character") << "zh" << QString::fromUtf8("жук") << "Parlavo." << true << false;
    // A line break inside a word would spread one pair over two lines of the file.
    QTest::newRow("pasted line break") << "sun\r\nmoon"
                                       << "sol"
                                       << "Parlavo." << true << false;
    QTest::newRow("lone line feed") << "sun"
                                    << "sol\nluna"
                                    << "Parlavo." << true << false;
    // The tab is at the end, where QString::trimmed() would remove it, yet the pair is refused.
    // Only spaces at the ends are forgiven.
    QTest::newRow("tab") << "sun\t"
                         << "sol"
                         << "Parlavo." << true << false;
  }
  void addRefusesEmptyAndMultiWordPairs() {
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QFETCH(QString, message);
    QFETCH(bool, boxesKept);
    QFETCH(bool, accepted);
    Add(english, spanish);
    QCOMPARE(fake_.messages.shown.size(), std::size_t(message.isEmpty() ? 0 : 1));
    if (!message.isEmpty()) {
      QCOMPARE(fake_.messages.shown[0].title, message);
      QCOMPARE(fake_.messages.shown[0].kind, MessageKind::Warning());
    }
    QCOMPARE(window()->englishBox->text(), boxesKept ? english : QString());
    // An accepted pair is stored trimmed: " rocket " and "cohete " give "rocket:cohete" and a line
    // end.
    QCOMPARE(editor()->pendingBlock, accepted ? english.trimmed() + ":" + spanish.trimmed() + "\r\n" : QString());
  }

  void saveAndExitWritesPendingLinesFirst() {
    Add(QStringLiteral("big"), QStringLiteral("grande"));
    SaveAndExit();
    QCOMPARE(IndexBytes(), QByteArray("big:grande\r\ndog:perro\r\ncat:gato\r\n"));
    QVERIFY(!window());
    QCOMPARE(Titles(), QStringList{QStringLiteral("Parlavo.|Update complete!")});
    QCOMPARE(editor()->pendingBlock, QString());
    QCOMPARE(form_->dictionary().LineCount(), 3);
    QCOMPARE(Translate("grande", Direction::SpanishToEnglish), QStringLiteral("big"));

    // A second update: no empty line is ever written, so a pair an editor
    // appends later is read too.
    editor()->Show();
    Add(QStringLiteral("dog"), QStringLiteral("can"));
    // This pair is typed but not added. Save and Exit takes it from the boxes and places it after
    // the pair already pending, so dog:can comes before tree in the file.
    Type(QStringLiteral("tree"), QString::fromUtf8("Árbol"));
    SaveAndExit();
    // The capital A with its accent is the single byte C1, as in Windows-1252. The new block again
    // goes ahead of everything written before.
    QCOMPARE(IndexBytes(), QByteArray("dog:can\r\ntree:\xC1rbol\r\nbig:grande\r\ndog:perro\r\ncat:gato\r\n"));
    // Both dog:can and dog:perro are in the file now. The earlier line wins, which is why new
    // pairs are written at the front.
    QCOMPARE(Translate("dog", Direction::EnglishToSpanish), QStringLiteral("can"));
    QCOMPARE(Translate("can", Direction::SpanishToEnglish), QStringLiteral("dog"));
    QCOMPARE(Translate("arbol", Direction::SpanishToEnglish), QStringLiteral("tree"));
  }

  void saveAndExitWithNothingToSaveOnlyCloses() {
    SaveAndExit();
    QVERIFY(!window());
    QVERIFY(fake_.messages.shown.empty());
    QCOMPARE(IndexBytes(), kBefore);
  }

  void saveAndExitWithOneBoxEmptyWarnsAndStays() {
    Type(QStringLiteral("dog"), QString());
    // One filled box is an unfinished pair, so it is neither dropped nor written: the dialog stays
    // open with the word still in it.
    SaveAndExit();
    QVERIFY(window());
    QCOMPARE(window()->englishBox->text(), QStringLiteral("dog"));
    QCOMPARE(Titles(), QStringList{QStringLiteral("Empty Field Warning.|Please make sure both fields are filled in "
                                                  "properly.")});
  }

  void pendingPairsSurviveTheCloseBox() {
    Add(QStringLiteral("dog"), QStringLiteral("perro"));
    // No answer is queued, and the outcome is that of Keep waiting: the dialog closes, the file is
    // unchanged and the pair stays in the editor.
    window()->close();
    QVERIFY(!window());
    QCOMPARE(IndexBytes(), kBefore);
    editor()->Show();
    QVERIFY(window()->englishBox->text().isEmpty());
    SaveAndExit();
    QCOMPARE(IndexBytes(), QByteArray("dog:perro\r\n") + kBefore);
  }

  // Closing the main window with pairs pending asks first: Save writes them,
  // Discard closes the dialog and writes nothing, Cancel keeps all as it was.
  void closingTheMainWindowAsksAboutPendingPairs_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("index");
    QTest::newRow("Discard") << int(MessageAnswer::No) << true << kBefore;
    QTest::newRow("Cancel") << int(MessageAnswer::Cancel) << false << kBefore;
    QTest::newRow("Save") << int(MessageAnswer::Yes) << true << QByteArray("dog:perro\r\n") + kBefore;
  }
  void closingTheMainWindowAsksAboutPendingPairs() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, index);
    Add(QStringLiteral("dog"), QStringLiteral("perro"));
    fake_.messages.answers = {MessageAnswer(answer)};
    // QWidget::close() returns false when the window refuses to close, which is what Cancel must
    // bring about.
    QCOMPARE(form_->close(), closed);
    QCOMPARE(fake_.messages.shown.at(0).kind, MessageKind::SaveDiscardCancel());
    QVERIFY(fake_.messages.shown.at(0).prompt.contains(QStringLiteral("word pairs")));
    QCOMPARE(!window(), closed);
    QCOMPARE(form_->isVisible(), !closed);
    QCOMPARE(IndexBytes(), index);
    // Only Save empties the block. Discard here leaves the pair in the editor, unlike Discard in
    // the dialog's own question, which drops it.
    QCOMPARE(editor()->pendingBlock, answer == int(MessageAnswer::Yes) ? QString() : QStringLiteral("dog:perro\r\n"));
  }

  void aFailedUpdateKeepsThePairsAndSaysWhy() {
    Add(QStringLiteral("dog"), QStringLiteral("perro"));
    QVERIFY(QFile::remove(QStringLiteral("index")));
    QVERIFY(QDir().mkdir(QStringLiteral("index")));  // nothing can replace a folder
    SaveAndExit();
    QCOMPARE(fake_.messages.shown.size(), std::size_t(1));
    QVERIFY(fake_.messages.shown[0].prompt.startsWith(QStringLiteral("The dictionary could not be updated")));
    QVERIFY(fake_.messages.shown[0].prompt.contains(QStringLiteral("kept")));
    QCOMPARE(editor()->pendingBlock, QStringLiteral("dog:perro\r\n"));
    QVERIFY(QFileInfo(QStringLiteral("index")).isDir());
    QCOMPARE(form_->dictionary().LineCount(), 2);  // not reloaded
    // The pointer must be back to the arrow after a failure too, not only after a successful
    // update.
    QCOMPARE(form_->cursor().shape(), Qt::ArrowCursor);
  }
};

}  // namespace parlavo

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(parlavo::DictionaryEditorTest)
#include "dictionary_editor_test.moc"
