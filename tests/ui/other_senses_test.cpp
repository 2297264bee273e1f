#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "main_window_fixture.h"
#include "session/translation.h"
#include "ui/main_window/main_window.h"
#include "working_directory.h"

namespace parlavo {

class OtherSensesTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // Puts the translation box's cursor at the start of `word`, and asks.
  QMenu* AskAt(const QString& word) {
    QTextCursor cursor = Box("entext")->textCursor();
    cursor.setPosition(static_cast<int>(Box("entext")->toPlainText().indexOf(word)) + 1);
    Box("entext")->setTextCursor(cursor);
    form_->findChild<QAction*>(QStringLiteral("otherSenses"))->trigger();
    return form_->findChild<QMenu*>(QStringLiteral("otherSensesMenu"));
  }
  // A closed menu goes once deferred deletions run; the next one is found alone.
  static void Close(QMenu* menu) {
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QByteArray IndexFile() const { return test::ReadFile(Path("index")); }

 private slots:
  void init() { QVERIFY(OpenMainWindow("house:casa\r\nhome:hogar\r\nhome:casa\r\nbig:grande\r\n")); }
  void cleanup() { CloseMainWindow(); }

  // Every line that holds the word's source word, the one used first;
  // picking one replaces the word, with the case it was typed in.
  void aPickedSenseReplacesTheWord() {
    QVERIFY(TranslateByClick(QStringLiteral("La Casa grande, casas")));
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("La House big houses   "));
    QMenu* menu = AskAt(QStringLiteral("House"));
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    auto* used = menu->findChild<QAction*>(QStringLiteral("sense0"));
    auto* other = menu->findChild<QAction*>(QStringLiteral("sense1"));
    QVERIFY(used->isChecked());
    QVERIFY(used->text().startsWith(QStringLiteral("House\t")));
    QCOMPARE(other->text(), QStringLiteral("Home\tline 3"));
    other->trigger();
    Close(menu);
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("La Home big houses   "));
    Box("entext")->undo();
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("La House big houses   "));

    // A plural keeps its s; a word changed by hand since cannot be traced.
    menu = AskAt(QStringLiteral("houses"));
    menu->findChild<QAction*>(QStringLiteral("sense1"))->trigger();
    Close(menu);
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("La House big homes   "));
    QVERIFY(fake_.messages.shown.empty());
    QTextCursor typing(Box("entext")->document());
    typing.setPosition(static_cast<int>(Box("entext")->toPlainText().indexOf(QStringLiteral("big"))) + 1);
    typing.insertText(QStringLiteral("x"));
    QVERIFY(!AskAt(QStringLiteral("bxig")));
    QVERIFY(fake_.messages.shown.at(0).prompt.contains(QStringLiteral("changed since it was made")));
    // Words before and after a change are still traced.
    for (const QString& word : {QStringLiteral("House"), QStringLiteral("homes")}) {
      QMenu* traced = AskAt(word);
      QVERIFY2(traced, qPrintable(word));
      Close(traced);
    }
  }

  // A word picked is picked again as often as the user likes, and so are
  // the words around it; the menu checks the translation shown.
  void aWordIsPickedAgainAndAgain_data() {
    QTest::addColumn<QStringList>("askedAt");  // a word of the translation as it is then
    QTest::addColumn<QStringList>("checked");  // the sense the menu checks there
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("the same word three times")
        << QStringList{"House", "Home", "House"} << QStringList{"sense0", "sense1", "sense0"}
        << QStringList{"sense1", "sense0", "sense1"}
        << QStringList{"La Home big houses   ", "La House big houses   ", "La Home big houses   "};
    QTest::newRow("a word after one changed")
        << QStringList{"House", "houses", "homes", "Home"} << QStringList{"sense0", "sense0", "sense1", "sense1"}
        << QStringList{"sense1", "sense1", "sense0", "sense0"}
        << QStringList{"La Home big houses   ", "La Home big homes   ", "La Home big houses   ",
                       "La House big houses   "};
    QTest::newRow("a word before one changed")
        << QStringList{"houses", "House", "Home"} << QStringList{"sense0", "sense0", "sense1"}
        << QStringList{"sense1", "sense1", "sense0"}
        << QStringList{"La House big homes   ", "La Home big homes   ", "La House big homes   "};
  }
  void aWordIsPickedAgainAndAgain() {
    QFETCH(QStringList, askedAt);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, picked);
    QFETCH(QStringList, after);
    QVERIFY(TranslateByClick(QStringLiteral("La Casa grande, casas")));
    for (qsizetype i = 0; i < askedAt.size(); ++i) {
      QMenu* menu = AskAt(askedAt[i]);
      QVERIFY2(menu, qPrintable(askedAt[i]));
      for (QAction* sense : menu->actions())
        if (sense->isCheckable()) QCOMPARE(sense->isChecked(), sense->objectName() == checked[i]);
      menu->findChild<QAction*>(picked[i])->trigger();
      Close(menu);
      QCOMPARE(Box("entext")->toPlainText(), after[i]);
    }
    QVERIFY(fake_.messages.shown.empty());
  }

  // The menu reads what the run did, whatever changed since in the
  // choices or the original: nothing is translated again to find the word.
  void theMenuReadsTheRunNotTheChoicesNow_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("change");  // a control's name, or the original's new text
    const QString casa = QStringLiteral("La Casa grande"), house = QStringLiteral("La House big   ");
    QTest::newRow("the other direction") << casa << house << QStringLiteral("Option2");
    QTest::newRow("keep punctuation") << QStringLiteral("La \"Casa\" grande") << house
                                      << QStringLiteral("keepPunctuation");
    QTest::newRow("the original edited") << casa << house << QStringLiteral("=Perro");
  }
  void theMenuReadsTheRunNotTheChoicesNow() {
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, change);
    QVERIFY(TranslateByClick(source));
    QCOMPARE(Box("entext")->toPlainText(), translation);
    if (change.startsWith(QLatin1Char('=')))
      Box("sptext")->setPlainText(change.mid(1));
    else if (auto* option = form_->findChild<QRadioButton*>(change))
      option->click();
    else
      Child<QAction>(qPrintable(change))->trigger();
    const std::uint64_t translations = Translation::Started();
    QMenu* menu = AskAt(QStringLiteral("House"));
    QVERIFY(menu);
    QCOMPARE(menu->findChild<QAction*>(QStringLiteral("sense1"))->text(), QStringLiteral("Home\tline 3"));
    menu->findChild<QAction*>(QStringLiteral("sense1"))->trigger();
    Close(menu);
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("La Home big   "));
    QVERIFY(fake_.messages.shown.empty());
    QCOMPARE(Translation::Started(), translations);
  }

  // Either key works where the cursor is, as the menu item does.
  void theKeysAsk() {
    QVERIFY(TranslateByClick(QStringLiteral("casa")));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Box("entext")->setFocus();
    for (const QKeyCombination key : {Qt::CTRL | Qt::SHIFT | Qt::Key_O, Qt::ALT | Qt::Key_Down}) {
      QTest::keyClick(Box("entext"), key.key(), key.keyboardModifiers());
      QMenu* menu = form_->findChild<QMenu*>(QStringLiteral("otherSensesMenu"));
      QVERIFY(menu);
      Close(menu);
    }
  }

  void wordsWithoutOtherSensesSaySo() {
    QVERIFY(TranslateByClick(QStringLiteral("grande xyz")));
    QVERIFY(!AskAt(QStringLiteral("big")));
    QCOMPARE(fake_.messages.shown.at(0).prompt,
             QStringLiteral("The dictionary gives \"grande\" no other translation than \"big\"."));
    QVERIFY(!AskAt(QStringLiteral("xyz")));
    QVERIFY(fake_.messages.shown.at(1).prompt.contains(QStringLiteral("not translated from the dictionary")));
  }

  // Always Use puts the line first in `index` once the user has read what
  // it changes the other way, and the next translation takes it.
  void alwaysUsePutsTheLineFirstAfterSayingWhatElseChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("agreed") << int(MessageAnswer::Yes);
    QTest::newRow("declined") << int(MessageAnswer::No);
  }
  void alwaysUsePutsTheLineFirstAfterSayingWhatElseChanges() {
    QFETCH(int, answer);
    const QByteArray before = IndexFile();
    QVERIFY(TranslateByClick(QStringLiteral("Casa")));
    QMenu* menu = AskAt(QStringLiteral("House"));
    fake_.messages.answers = {MessageAnswer(answer)};
    menu->findChild<QAction*>(QStringLiteral("alwaysUse1"))->trigger();
    Close(menu);
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("Home   "));
    QCOMPARE(fake_.messages.shown.at(0).kind, MessageKind::Question());
    QVERIFY(fake_.messages.shown.at(0).prompt.contains(
        QStringLiteral("From English, \"home\" will then become \"casa\" instead of \"hogar\".")));
    if (MessageAnswer(answer) == MessageAnswer::No) {
      QCOMPARE(IndexFile(), before);
      return;
    }
    QCOMPARE(IndexFile(), QByteArray("home:casa\r\nhouse:casa\r\nhome:hogar\r\nbig:grande\r\n"));
    // The word, now as the dictionary gives it first, is asked about again.
    menu = AskAt(QStringLiteral("Home"));
    QVERIFY(menu);
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("sense0"))->text().startsWith(QStringLiteral("Home\t")));
    Close(menu);
    QVERIFY(TranslateByClick(QStringLiteral("Casa")));
    QCOMPARE(Box("entext")->toPlainText(), QStringLiteral("Home   "));
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::OtherSensesTest)
#include "other_senses_test.moc"
