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
  // In a language we have no translation for, the texts stay English, and
  // English's own plural forms ("1 word") come from its translation.
  auto* ours = new QTranslator(&app);
  const bool found = ours->load(locale, QStringLiteral("parlavo"), QStringLiteral("_"), QStringLiteral(":/i18n"));
  if (found || ours->load(QStringLiteral(":/i18n/parlavo_en.qm")))
    QCoreApplication::installTranslator(ours);
  else
    delete ours;
  return found;
}

}  // namespace parlavo
