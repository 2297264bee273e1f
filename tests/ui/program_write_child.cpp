// Helper of the fault tests: the whole program, in a process of its own
// (which its parent may start under a file-size limit), writes once and
// prints what the user was told, one message a line.
//   program_write_child pair           adds a pair to the index in the working directory
//   program_write_child document FILE  saves a document of about 440 KB to FILE
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>

#include "fake_platform.h"
#include "ui/app/program.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/main_window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  const bool pair = arguments == QStringList{QStringLiteral("pair")};
  if (!pair && !(arguments.size() == 2 && arguments[0] == QLatin1String("document"))) return 2;

  parlavo::test::FakePlatform fake;
  if (!pair) fake.files.answers = {arguments[1]};
  parlavo::Program program(fake.platform());
  program.Start();
  if (!QTest::qWaitFor([&] { return program.mainWindow() && program.mainWindow()->isVisible(); }, 60000)) return 3;
  parlavo::MainWindow* form = program.mainWindow();
  std::puts("window shown");
  std::fflush(stdout);

  if (pair) {
    form->dictionaryEditor()->Show();
    form->dictionaryEditor()->window()->englishBox->setText(QStringLiteral("new"));
    form->dictionaryEditor()->window()->spanishBox->setText(QStringLiteral("nuevo"));
    form->dictionaryEditor()->SaveAndExit();
  } else {
    form->findChild<QPlainTextEdit*>(QStringLiteral("sptext"))
        ->setPlainText(QStringLiteral("hola mundo ").repeated(40000));
    form->SaveDocument();
  }
  for (const auto& shown : fake.messages.shown) std::printf("%s\n", qPrintable(shown.prompt.simplified()));
  return 0;
}
