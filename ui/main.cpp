#include <QApplication>

#include "ui/main/form1.h"
#include "ui/platform/platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Parlavo"));
  Q_INIT_RESOURCE(assets);
  // Arial's metrics are the closest to the small sans serif the layout was drawn for.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});

  parlavo::Form1 form1(parlavo::SystemPlatform());
  if (!form1.Form_Load()) return 1;
  form1.show();
  return app.exec();
}
