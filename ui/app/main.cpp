#include <QApplication>
#include <optional>
#include <string_view>

#include "ui/app/program.h"
#include "ui/app/translations.h"
#include "ui/platform/platform.h"
#include "ui/shared/app_facts.h"
#include "ui/shared/window_helpers.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Parlavo"));
  // Docks and task bars match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Parlavo"));
  // The exit screen ends the program; closing the last window does not.
  QApplication::setQuitOnLastWindowClosed(false);
  parlavo::InstallFontSubstitutes();
  parlavo::InstallTranslations(app);

  // parlavo-launcher, started from the menu with no terminal to write to,
  // shows why it could not start the program here.
  if (argc == 3 && std::string_view(argv[1]) == "--error") {
    parlavo::QtMessageBoxes().Show(nullptr, QString::fromLocal8Bit(argv[2]), QString::fromUtf8(parlavo::app::kTitle),
                                   parlavo::MessageKind::Critical());
    return 1;
  }

  // A failed start-up can end the program inside Start(), before the event
  // loop runs, where QCoreApplication::exit would be lost.
  std::optional<int> ended;
  parlavo::Platform platform = parlavo::SystemPlatform();
  platform.end_program = [&ended](int exit_code) {
    ended = exit_code;
    QCoreApplication::exit(exit_code);
  };
  parlavo::Program program(std::move(platform));
  program.Start();
  if (ended) return *ended;
  return app.exec();
}
