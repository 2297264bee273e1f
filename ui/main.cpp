#include <QApplication>
#include <optional>

#include "ui/platform/platform.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Parlavo"));
  // The exit screen ends the program; closing the last window does not.
  QApplication::setQuitOnLastWindowClosed(false);
  Q_INIT_RESOURCE(assets);
  // Arial's metrics are the closest to the small sans serif the layout was drawn for.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});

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
