// Run with LANG=es_ES.UTF-8: the Spanish interface is loaded, ours and Qt's;
// the counts also with LANG=en_US.UTF-8, where English gives their plural forms.
#include "ui/app/translations.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "main_window_fixture.h"
#include "ui/about/about_box.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/help/help_window.h"
#include "ui/screens/picture_windows.h"

namespace parlavo {

// Widgets are looked up by object name, which stays the same in each language, and then their
// texts are compared. Tests that need the main window open it through the fixture with a
// dictionary of one pair, hello and hola; the others build just the window they check.
class TranslationsTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  // Finds a child by name and by type: a widget with the right name but another class counts as
  // missing. A missing child ends the whole run with its name in the message, so callers can use
  // the result without testing for null.
  template <typename T = QWidget>
  T* In(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromUtf8(name));
    if (!child) qFatal("no %s", name);
    return child;
  }

 private slots:
  // Runs once before the tests, so the windows are built with the translations in place. If
  // loading fails here, Qt Test runs none of the test slots.
  void initTestCase() { QVERIFY(InstallTranslations(*QCoreApplication::instance())); }
  // Runs after each slot, failed ones included, and also after those that never opened a main
  // window.
  void cleanup() { CloseMainWindow(); }

  void theMainWindowSpeaksSpanish() {
    QVERIFY(OpenMainWindow("hello:hola\r\n"));
    QStringList menus;
    for (QAction* menu : form_->menuBar()->actions()) menus << menu->text();
    // The list is compared whole, so the number, order and Alt keys of the menus are fixed too.
    // "A&yuda" takes the y because "&Archivo" already has the a.
    QCOMPARE(menus, (QStringList{QStringLiteral("&Archivo"), QStringLiteral("&Editar"), QStringLiteral("A&yuda")}));
    QCOMPARE(In<QPushButton>(form_.get(), "cmdTranslate")->text(), QStringLiteral("&Traducir"));
    QCOMPARE(In<QLabel>(form_.get(), "Label1")->text(), QStringLiteral("Texto &original:"));
    QCOMPARE(In<QGroupBox>(form_.get(), "Frame1")->title(), QStringLiteral("Tipo de traducción:"));
    QCOMPARE(form_->fileDialog().FileName, QStringLiteral("Original y traducción.txt"));

    In<QPlainTextEdit>(form_.get(), "sptext")->setPlainText(QStringLiteral("hola"));
    form_->Translate();
    // The translation finishes later, so the result is read only after this wait.
    QVERIFY(test::WaitForTranslation(*form_));
    // Zero takes the plural form in Spanish, and the text begins with a newline.
    QCOMPARE(In<QLabel>(form_.get(), "Label5")->text(), QStringLiteral("\n0 segundos"));
    form_->Translate();  // the box is not empty; now empty it
    QVERIFY(test::WaitForTranslation(*form_));
    In<QPlainTextEdit>(form_.get(), "sptext")->clear();
    form_->Translate();
    // The fake platform records message boxes, and the last one is the refusal to translate an
    // empty box. It is read without a wait, so Translate must report it before it returns.
    QCOMPARE(fake_.messages.shown.back().prompt, QStringLiteral("Aquí no hay nada que traducir."));
  }

  void theOtherWindowsSpeakSpanishToo() {
    QVERIFY(OpenMainWindow("hello:hola\r\n"));
    form_->dictionaryEditor()->Show();
    QWidget* editor = form_->dictionaryEditor()->window();
    QCOMPARE(editor->windowTitle(), QStringLiteral("Mejorar el diccionario"));
    QCOMPARE(In<QPushButton>(editor, "cmdSave")->text(), QStringLiteral("&Guardar y salir"));
    HelpWindow help;
    QCOMPARE(help.windowTitle(), QStringLiteral("Ayuda de Parlavo"));
    // Only the opening words are compared, enough to tell the Spanish text from the English one.
    QVERIFY(In<QPlainTextEdit>(&help, "Text1")->toPlainText().startsWith(QStringLiteral("Parlavo es fácil de usar.")));
    QCOMPARE(In<QLabel>(&help, "Label1")->text(), QStringLiteral("Herramientas"));
    AboutBox about;
    QVERIFY(about.windowTitle().startsWith(QStringLiteral("Acerca de ")));
    QCOMPARE(In<QLabel>(&about, "lblVersion")->text(), QStringLiteral("Versión 1.0.0"));
    QVERIFY(In<QLabel>(&about, "lblDescription")->text().contains(QStringLiteral("escríbanos a parlavo@example.org")));
    QVERIFY(
        In<QLabel>(&about, "lblDisclaimer")->text().startsWith(QStringLiteral("Copyright © 2026 los desarrolladores")));
    QCOMPARE(In<QListWidget>(editor, "pendingList")->accessibleName(), QStringLiteral("Pares pendientes de escribir"));
    StartScreen splash(60000);
    QCOMPARE(In<QLabel>(&splash, "lblVersion")->text(), QStringLiteral("Versión 1.0.0"));
    QCOMPARE(In<QLabel>(&splash, "lblLoading")->text(), QStringLiteral("Cargando el diccionario…"));
  }

  // The Help picture shows the Spanish windows where the language is Spanish.
  void theHelpPictureIsTheSpanishWindows() {
    HelpWindow help;
    const QImage shown = In<QLabel>(&help, "Image1")->pixmap().toImage();
    QVERIFY(!shown.isNull());
    // Images in different pixel formats do not compare as equal, so the file is converted to the
    // format the pixmap's image came out in.
    QCOMPARE(shown, QImage(QStringLiteral(":/pictures/help-es.jpg")).convertToFormat(shown.format()));
  }

  // The counts after a run, in the language the test runs in (Spanish, or
  // English in translations_tests_en): one word, or several.
  void countsTakeTheirPluralForms_data() {
    // Each row gives a text to translate and the full result in both languages, so the same table
    // serves either run.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");  // the status line, then the accuracy's tip
    QTest::addColumn<QString>("spanish");
    const QString english_tip =
        QStringLiteral("Found only by a guess (a shortened word or a common beginning), and counted as found: ");
    const QString spanish_tip = QStringLiteral(
        "Halladas solo por suposición (una palabra acortada o un comienzo común), y contadas como halladas: ");
    // With hola as the only Spanish word known, "hola" is found, "xyz" is not, and "holaa" is
    // found by shortening it to "hola". That makes 1 unknown and 1 guessed of 3 words.
    QTest::newRow("one of each") << "hola xyz holaa"
                                 << "Not in the dictionary: 1 word. Found only by a guess: 1 word.\n" + english_tip +
                                        "1 of 3 words."
                                 << "No está en el diccionario: 1 palabra. Hallada solo por suposición: 1 palabra.\n" +
                                        spanish_tip + "1 de 3 palabras.";
    // "xyz" and "qqq" are unknown, "holaa" and "holaaa" are guesses: 2 and 2 of 4. In Spanish the
    // verb and the participle change with the number as well as the noun.
    QTest::newRow("two of each") << "xyz qqq holaa holaaa"
                                 << "Not in the dictionary: 2 words. Found only by a guess: 2 words.\n" + english_tip +
                                        "2 of 4 words."
                                 << "No están en el diccionario: 2 palabras. Halladas solo por suposición: 2 "
                                    "palabras.\n" +
                                        spanish_tip + "2 de 4 palabras.";
    // Zero takes the plural while one takes the singular. The noun after "of" follows the total:
    // "1 of 1 word" here, but "1 of 3 words" in the first row, although both have one guess.
    QTest::newRow("none, in a text of one word")
        << "holaa"
        << "Not in the dictionary: 0 words. Found only by a guess: 1 word.\n" + english_tip + "1 of 1 word."
        << "No están en el diccionario: 0 palabras. Hallada solo por suposición: 1 palabra.\n" + spanish_tip +
               "1 de 1 palabra.";
  }
  void countsTakeTheirPluralForms() {
    QFETCH(QString, text);
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QVERIFY(OpenMainWindow("hello:hola\r\n"));
    QVERIFY(TranslateByClick(text));
    // Joins the status line and the tip with a newline, the same way the rows are written, so one
    // comparison covers both.
    const QString shown = form_->findChild<QStatusBar*>()->currentMessage() + QLatin1Char('\n') +
                          In<QLabel>(form_.get(), "Label4")->toolTip();
    // The default locale picks the column; any language other than Spanish is held to the English
    // texts.
    QCOMPARE(shown, QLocale().language() == QLocale::Spanish ? spanish : english);
  }

  // Qt's own texts: the buttons of our message boxes and the text boxes' menus.
  void qtsOwnTextsAreSpanish() {
    // The contexts and source texts are Qt's own and must match exactly. Without a translation the
    // call returns the source text, so a missing Qt catalogue shows up here as English.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sí"));
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Copiar"));
  }
};

}  // namespace parlavo

// The application object is created before the slots run, as initTestCase needs it to install the
// translations on.
QTEST_MAIN(parlavo::TranslationsTest)
#include "translations_test.moc"
