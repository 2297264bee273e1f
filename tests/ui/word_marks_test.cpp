// The translation box marks the words the run did not find and those it
// found only by a guess, from the run's own records.
#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include "main_window_fixture.h"
#include "session/translation.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/main_window/main_window.h"
#include "working_directory.h"

namespace parlavo {

class WordMarksTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // The marked words as "word unknown" or "word guessed", as drawn.
  QStringList Drawn() {
    QStringList drawn;
    const QColor unknown = Box("entext")->palette().color(QPalette::Link);
    for (const QTextEdit::ExtraSelection& selection : Box("entext")->extraSelections()) {
      if (selection.format.underlineStyle() != QTextCharFormat::WaveUnderline) continue;
      drawn << selection.cursor.selectedText() + (selection.format.underlineColor() == unknown
                                                      ? QStringLiteral(" unknown")
                                                      : QStringLiteral(" guessed"));
    }
    return drawn;
  }
  QPoint PointOf(const QString& word) {
    QTextCursor cursor(Box("entext")->document());
    cursor.setPosition(static_cast<int>(Box("entext")->toPlainText().indexOf(word)) + 1);
    return Box("entext")->cursorRect(cursor).center();
  }

 private slots:
  void init() { QVERIFY(OpenMainWindow("hello:hola\r\nnation:nacional\r\nhouse:casa\r\n")); }
  void cleanup() { CloseMainWindow(); }

  // Unknown words and parts, and guesses; not numbers, not words found.
  void theRunsUnknownAndGuessedWordsAreMarked() {
    QVERIFY(TranslateByClick(QStringLiteral("hola xyzzy nacionalidad casa-zzz 1.5")));
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("hello xyzzy nation house-zzz 1.5   "));
    QCOMPARE(Drawn(), (QStringList{"xyzzy unknown", "nation guessed", "zzz unknown"}));
    QVERIFY(form_->findChild<QLabel*>(QStringLiteral("Label4"))->toolTip().contains(QStringLiteral(": 1 of 5 words")));

    // They follow the edits: a word typed before them moves them, and a
    // word changed is no longer marked.
    QTextCursor start(Box("entext")->document());
    start.insertText(QStringLiteral("oh "));
    QCOMPARE(Drawn(), (QStringList{"xyzzy unknown", "nation guessed", "zzz unknown"}));
    QTextCursor inside(Box("entext")->document());
    inside.setPosition(static_cast<int>(Box("entext")->toPlainText().indexOf(QStringLiteral("nation"))) + 2);
    inside.insertText(QStringLiteral("X"));
    QCOMPARE(Drawn(), (QStringList{"xyzzy unknown", "zzz unknown"}));

    // Hidden, they are still there to show again; the figures are the same.
    const QString words = form_->findChild<QLabel*>(QStringLiteral("Label3"))->text();
    form_->findChild<QAction*>(QStringLiteral("markGuesses"))->trigger();
    QVERIFY(Drawn().isEmpty());
    QVERIFY(TranslateByClick(QStringLiteral("hola xyzzy nacionalidad casa-zzz 1.5")));
    QVERIFY(Drawn().isEmpty());
    QCOMPARE(form_->findChild<QLabel*>(QStringLiteral("Label3"))->text(), words);
    form_->findChild<QAction*>(QStringLiteral("markGuesses"))->trigger();
    QCOMPARE(Drawn(), (QStringList{"xyzzy unknown", "nation guessed", "zzz unknown"}));
  }

  // A stopped run puts the marks back with the translation shown before it.
  // A character past the first plane is two units of the box: the marks
  // after it still cover their own words.
  void marksAfterACharacterPastTheFirstPlane() {
    QVERIFY(
        TranslateByClick(QString::fromUtf8("\xF0\x9F\x90\x9E xyzzy \xF0\x9F\x90\x9E\xF0\x9F\x90\x9E nacionalidad")));
    QCOMPARE(Box("entext")->toPlainText(),
             QString::fromUtf8("\xF0\x9F\x90\x9E xyzzy \xF0\x9F\x90\x9E\xF0\x9F\x90\x9E nation   "));
    QCOMPARE(Drawn(), (QStringList{"\xF0\x9F\x90\x9E unknown", "xyzzy unknown",
                                   "\xF0\x9F\x90\x9E\xF0\x9F\x90\x9E unknown", "nation guessed"}));
  }

  void aStopPutsTheMarksBack() {
    QVERIFY(TranslateByClick(QStringLiteral("hola xyzzy")));
    Box("sptext")->setPlainText(QStringLiteral("hola xyzzy ").repeated(400000));  // one line: one thread, long
    form_->Translate();
    QVERIFY(form_->translating());
    form_->StopTranslation();
    QVERIFY(test::WaitForTranslation(*form_));
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("hello xyzzy   "));
    QCOMPARE(Drawn(), QStringList{"xyzzy unknown"});
  }

  // Hovering a marked word says how it was found; its menu offers Add to
  // Dictionary, the dialog filled with the word and its translation. Both
  // read what the run did: the direction chosen since changes neither.
  void aMarkedWordSaysWhatItIsAndCanBeAdded_data() {
    QTest::addColumn<bool>("turned");
    QTest::newRow("as translated") << false;
    QTest::newRow("the direction turned since") << true;
  }
  void aMarkedWordSaysWhatItIsAndCanBeAdded() {
    QFETCH(bool, turned);
    QVERIFY(TranslateByClick(QStringLiteral("hola nacionalidad")));
    if (turned) Child<QRadioButton>("Option2")->click();
    const std::uint64_t translations = Translation::Started();
    QPlainTextEdit* box = Box("entext");
    QHelpEvent hover(QEvent::ToolTip, PointOf(QStringLiteral("nation")),
                     box->viewport()->mapToGlobal(PointOf(QStringLiteral("nation"))));
    QCoreApplication::sendEvent(box->viewport(), &hover);
    QCOMPARE(QToolTip::text(), QStringLiteral("\"nacionalidad\" is not in the dictionary: \"nation\" is a guess, by "
                                              "line 2, the word's first 8 letters."));
    QToolTip::hideText();

    emit box->customContextMenuRequested(PointOf(QStringLiteral("nation")));
    QAction* add = nullptr;
    for (QMenu* menu : form_->findChildren<QMenu*>())
      if (menu->isVisible())
        if (auto* found = menu->findChild<QAction*>(QStringLiteral("addToDictionary"))) add = found;
    QVERIFY(add);
    add->trigger();
    DictionaryEditorWindow* editor = form_->dictionaryEditor()->window();
    QVERIFY(editor);
    QCOMPARE(editor->englishBox->text(), QStringLiteral("nation"));
    QCOMPARE(editor->spanishBox->text(), QStringLiteral("nacionalidad"));
    QCOMPARE(Translation::Started(), translations);

    // A word found is not offered.
    for (QMenu* menu : form_->findChildren<QMenu*>()) menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    emit box->customContextMenuRequested(PointOf(QStringLiteral("hello")));
    for (QMenu* menu : form_->findChildren<QMenu*>())
      if (menu->isVisible()) QVERIFY(!menu->findChild<QAction*>(QStringLiteral("addToDictionary")));
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::WordMarksTest)
#include "word_marks_test.moc"
