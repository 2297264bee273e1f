#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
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
  template <typename T>
  T* Child(const char* name) {
    T* child = form_->findChild<T*>(QString::fromUtf8(name));
    if (!child) qFatal("no child %s", name);
    return child;
  }
  // Milliseconds to the next keystroke: as fast as a typist, or about as
  // long as the pause, a little under or over it.
  static int Delay(std::mt19937& random) {
    const int pause = TranslationController::kTypingPause;
    return random() % 4 != 0 ? static_cast<int>(random() % 50) : pause - 70 + static_cast<int>(random() % 140);
  }
  void Type(QPlainTextEdit* box, QChar key) { QTest::keyClick(box, key.toLatin1()); }

 private slots:
  void init() {
    QVERIFY(OpenMainWindow("hello:hola\r\nfriend:amigo\r\ndog:perro\r\ncat:gato\r\nhouse:casa\r\n"));
    Child<QAction>("asYouType")->trigger();
  }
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
};

}  // namespace parlavo

QTEST_MAIN(parlavo::AsYouTypeTest)
#include "as_you_type_test.moc"
