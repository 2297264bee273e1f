#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <random>

#include "main_window_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/translation_controller.h"

namespace parlavo {

// Translate as you type against the user's own pace: keystrokes that land
// just before, at and just after the pause, while a quiet run is on its
// way, and full runs and stops between them.
class AsYouTypeTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // Milliseconds to the next keystroke: as fast as a typist, or about as
  // long as the pause, a little under or over it.
  static int Delay(std::mt19937& random) {
    const int pause = TranslationController::kTypingPause;
    return random() % 4 != 0 ? static_cast<int>(random() % 50) : pause - 70 + static_cast<int>(random() % 140);
  }
  void Type(QPlainTextEdit* box, QChar key) { QTest::keyClick(box, key.toLatin1()); }
  // `rate`: characters a second the window takes its runs to go at (0: the engine's).
  void Open(double rate) {
    if (!OpenMainWindow("hello:hola\r\nfriend:amigo\r\ndog:perro\r\ncat:gato\r\nhouse:casa\r\n", rate))
      qFatal("the window did not load");
    Child<QAction>("asYouType")->trigger();
  }

 private slots:
  void init() { Open(0); }
  void cleanup() { CloseMainWindow(); }

  // Whatever came between, the window lives on, and the last pause shows
  // the translation of what was typed last.
  void typingAtRandomSpeeds_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("keystrokes");
    QTest::addColumn<int>("runsInAHundred");   // a click on Translate, before a keystroke
    QTest::addColumn<int>("stopsInAHundred");  // of those runs, stopped at once or a little later
    QTest::addColumn<int>("editsInAHundred");  // a key typed in the translation instead
    QTest::newRow("quiet runs alone") << 4901u << 100 << 0 << 0 << 0;
    QTest::newRow("full runs between") << 4902u << 100 << 8 << 0 << 4;
    QTest::newRow("full runs stopped") << 4903u << 100 << 10 << 70 << 4;
  }
  void typingAtRandomSpeeds() {
    QFETCH(unsigned, seed);
    QFETCH(int, keystrokes);
    QFETCH(int, runsInAHundred);
    QFETCH(int, stopsInAHundred);
    QFETCH(int, editsInAHundred);
    std::mt19937 random(seed);
    QPlainTextEdit* source = Box("sptext");
    QPlainTextEdit* translation = Box("entext");
    QPushButton* translate = Child<QPushButton>("cmdTranslate");
    QAction* stop = Child<QAction>("stopTranslation");
    const QString typed = QStringLiteral("hola amigo hola amigo perro gato hola amigo ");
    for (int i = 0; i < keystrokes; ++i) {
      if (static_cast<int>(random() % 100) < runsInAHundred && !source->toPlainText().isEmpty()) {
        translate->click();
        if (static_cast<int>(random() % 100) < stopsInAHundred) {
          if (random() % 2 == 0) QTest::qWait(static_cast<int>(random() % 20));
          stop->trigger();
        }
      }
      if (static_cast<int>(random() % 100) < editsInAHundred)
        Type(translation, QLatin1Char('x'));
      else
        Type(source, typed[i % typed.size()]);
      QTest::qWait(Delay(random));
    }

    QVERIFY(test::WaitForTranslation(*form_));
    Child<QPushButton>("cmdClear")->click();
    for (const QChar key : QStringLiteral("hola amigo perro gato")) {
      Type(source, key);
      QTest::qWait(static_cast<int>(random() % 60));
    }
    QTRY_COMPARE_WITH_TIMEOUT(translation->toPlainText(), QStringLiteral("hello friend dog cat   "), 10000);
    QVERIFY(Child<QLabel>("staleNote")->isHidden());
  }

  // The other direction translates the text again at once; a translation
  // that cannot be (the user's own, or a text that would take long) stays,
  // greyed as stale.
  void aChangeOfDirectionTranslatesAgain_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("ownTranslation");  // the user's, written after the run; none if empty
    QTest::addColumn<QString>("translated");      // after the change
    QTest::addColumn<bool>("stale");
    QTest::newRow("translated again") << QStringLiteral("casa house") << 0.0 << QString()
                                      << QStringLiteral("casa casa   ") << false;
    QTest::newRow("the user's own translation") << QStringLiteral("casa house") << 0.0 << QStringLiteral("my house   ")
                                                << QStringLiteral("my house   ") << true;
    // 1,000 characters a second: over a tenth of a second.
    QTest::newRow("a long text") << QStringLiteral("casa house ").repeated(12).trimmed() << 1000.0 << QString()
                                 << QStringLiteral("house house ").repeated(12).trimmed() + QStringLiteral("   ")
                                 << true;
  }
  void aChangeOfDirectionTranslatesAgain() {
    QFETCH(QString, text);
    QFETCH(double, rate);
    QFETCH(QString, ownTranslation);
    QFETCH(QString, translated);
    QFETCH(bool, stale);
    if (rate != 0) {
      CloseMainWindow();
      Open(rate);
    }
    QVERIFY(TranslateByClick(text));
    QVERIFY(Box("entext")->toPlainText().startsWith(QStringLiteral("house house")));
    if (!ownTranslation.isEmpty()) Box("entext")->setPlainText(ownTranslation);
    Child<QRadioButton>("Option2")->click();                       // English to Spanish
    if (stale) QTest::qWait(TranslationController::kTypingPause);  // nothing comes
    QTRY_COMPARE_WITH_TIMEOUT(Box("entext")->toPlainText(), translated, 5000);
    QCOMPARE(!Child<QLabel>("staleNote")->isHidden(), stale);
    QVERIFY(fake_.messages.shown.empty());
  }

  // Swap shows the pair the other way as it was; typing then translates
  // again, as after any translation the program made.
  void typingAfterASwapTranslatesAgain() {
    QPlainTextEdit* source = Box("sptext");
    QPlainTextEdit* translation = Box("entext");
    QTest::keyClicks(source, QStringLiteral("hola amigo"));
    QTRY_COMPARE_WITH_TIMEOUT(translation->toPlainText(), QStringLiteral("hello friend   "), 5000);
    Child<QAction>("swap")->trigger();
    QTest::qWait(2 * TranslationController::kTypingPause);  // nothing is translated over the swap
    QCOMPARE(source->toPlainText(), QStringLiteral("hello friend"));
    QCOMPARE(translation->toPlainText(), QStringLiteral("hola amigo"));
    source->moveCursor(QTextCursor::End);
    QTest::keyClicks(source, QStringLiteral(" dog"));
    QTRY_COMPARE_WITH_TIMEOUT(translation->toPlainText(), QStringLiteral("hola amigo perro   "), 5000);
    QVERIFY(Child<QLabel>("staleNote")->isHidden());
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::AsYouTypeTest)
#include "as_you_type_test.moc"
