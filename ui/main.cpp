#include <QApplication>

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

  parlavo::Program program(parlavo::SystemPlatform());
  program.Start();
  return app.exec();
}
