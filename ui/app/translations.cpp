#include "ui/app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace parlavo {

bool InstallTranslations(QCoreApplication& app) {
  const QLocale locale;
  // Qt's own texts: the buttons of message boxes, the file dialog, the
  // edit menus of the text boxes.
  auto* qt = new QTranslator(&app);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  auto* ours = new QTranslator(&app);
  if (ours->load(locale, QStringLiteral("parlavo"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(ours);
    return true;
  }
  delete ours;
  return false;
}

}  // namespace parlavo
