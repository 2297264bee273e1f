// Run with LANG=es_ES.UTF-8: the Spanish interface is loaded, ours and Qt's.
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
#include <QTest>

#include "main_window_fixture.h"
#include "ui/about/about_box.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/help/help_window.h"
#include "ui/screens/picture_windows.h"

namespace parlavo {

// The expected texts are literal Spanish, so the slots pass only when the environment selects that
// language. The catalogues have to be installed before a window is built, as its texts are fetched
// then.
class TranslationsTest : public test::MainWindowTest {
  Q_OBJECT

 private:
  template <typename T = QWidget>
  T* In(QWidget* window, const char* name) {
    // The type counts as well as the name: a child of another class is not found. qFatal ends the
    // run, so callers can use the result without testing for null.
    T* child = window->findChild<T*>(QString::fromUtf8(name));
    if (!child) qFatal("no %s", name);
    return child;
  }

 private slots:
  // If this fails, Qt Test skips the other slots, which saves a row of failures with the same
  // cause.
  void initTestCase() { QVERIFY(InstallTranslations(*QCoreApplication::instance())); }
  void cleanup() { CloseMainWindow(); }

  void theMainWindowSpeaksSpanish() {
    QVERIFY(OpenMainWindow("hello:hola\r\n"));
    QStringList menus;
    for (QAction* menu : form_->menuBar()->actions()) menus << menu->text();
    // Comparing the whole list also checks the number and order of the menus and the place of each
    // shortcut mark.
    QCOMPARE(menus, (QStringList{QStringLiteral("&Archivo"), QStringLiteral("&Editar"), QStringLiteral("A&yuda")}));
    QCOMPARE(In<QPushButton>(form_.get(), "cmdTranslate")->text(), QStringLiteral("&Traducir"));
    QCOMPARE(In<QLabel>(form_.get(), "Label1")->text(), QStringLiteral("Texto &original:"));
    QCOMPARE(In<QGroupBox>(form_.get(), "Frame1")->title(), QStringLiteral("Tipo de traducción:"));
    QCOMPARE(form_->fileDialog().FileName, QStringLiteral("Original y traducción.txt"));

    In<QPlainTextEdit>(form_.get(), "sptext")->setPlainText(QStringLiteral("hola"));
    form_->Translate();
    // The translation goes on after Translate returns, so the time label is read only once it has
    // ended.
    QVERIFY(test::WaitForTranslation(*form_));
    QCOMPARE(In<QLabel>(form_.get(), "Label5")->text(), QStringLiteral("\n0 segundos"));
    form_->Translate();  // the box is not empty; now empty it
    QVERIFY(test::WaitForTranslation(*form_));
    In<QPlainTextEdit>(form_.get(), "sptext")->clear();
    form_->Translate();
    // With the box empty there is no translation to wait for: the message is already recorded when
    // Translate returns, and back() is the latest one.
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
    // The opening sentence is enough to tell which language was loaded; the rest of the text is
    // not compared here.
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
    // Checked first because two null images compare equal: with the resource missing, the
    // comparison below could pass with no picture at all.
    QVERIFY(!shown.isNull());
    // Images in different formats do not compare equal even when they look the same, so the file's
    // image is brought to the format the pixmap gave.
    QCOMPARE(shown, QImage(QStringLiteral(":/pictures/help-es.jpg")).convertToFormat(shown.format()));
  }

  // Qt's own texts: the buttons of our message boxes and the text boxes' menus.
  void qtsOwnTextsAreSpanish() {
    // translate returns the source text when no catalogue has the entry, so a missing Qt catalogue
    // shows up here as the English "&Yes". The contexts are Qt's own names and must be spelt
    // exactly.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sí"));
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Copiar"));
  }
};

}  // namespace parlavo

QTEST_MAIN(parlavo::TranslationsTest)
#include "translations_test.moc"
