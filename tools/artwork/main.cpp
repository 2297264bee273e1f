// Draws the program's artwork and writes it into the assets folder.
// Usage: QT_QPA_PLATFORM=offscreen build/tools/artwork/draw_artwork assets [DATA]
// (configure with -DPARLAVO_BUILD_ARTWORK=ON). The Help's picture translates
// assets/pictures/help-text.txt with the dictionary in DATA (default: the
// working folder, where ./run puts it) and records what it shows in
// help-translation.txt, which a test compares with the program's output.
// The files are committed; run this again only to change the artwork.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTranslator>
#ifdef PARLAVO_ARTWORK_SVG
#include <QPainter>
#include <QSvgGenerator>
#endif

#include "artwork.h"
#include "ui/shared/window_helpers.h"

namespace {

void Save(const QImage& image, const QString& path, int quality = -1) {
  QDir().mkpath(QFileInfo(path).path());
  if (!image.save(path, nullptr, quality)) qFatal("cannot write %s", qPrintable(path));
}

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return QString::fromUtf8(file.readAll());
}

void WriteText(const QString& text, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
    qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  // The pictured windows start from the program's defaults, not the user's
  // settings (Word by Word Only, say), and leave no cache behind.
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
  QApplication app(argc, argv);
  // The same stand-ins as the program, so the pictured windows look like it.
  parlavo::InstallFontSubstitutes();
  using namespace parlavo::artwork;
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
  Save(NewPage(), out + "/toolbar/new.png");
  Save(OpenFolder(), out + "/toolbar/open.png");
  Save(FloppyDisk(), out + "/toolbar/save.png");
  Save(Scissors(), out + "/toolbar/cut.png");
  Save(TwoPages(), out + "/toolbar/copy.png");
  Save(Clipboard(), out + "/toolbar/paste.png");
  Save(TranslationPages(), out + "/toolbar/copy-translation.png");
  Save(SwapArrows(), out + "/toolbar/swap.png");
  Save(OpenBook(32), out + "/icons/book.png");
  Save(OpenBook(64), out + "/icons/book-64.png");
  // The desktop icon at every size the menus ask for, and scalable.
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    Save(OpenBook(size), out + QStringLiteral("/icons/app/%1.png").arg(size));
#ifdef PARLAVO_ARTWORK_SVG
  QSvgGenerator svg;
  svg.setFileName(out + "/icons/app/scalable.svg");
  svg.setSize(QSize(32, 32));
  svg.setViewBox(QRect(0, 0, 32, 32));
  svg.setTitle(QStringLiteral("Parlavo"));
  svg.setDescription(QStringLiteral("An open book"));
  {
    QPainter painter(&svg);
    DrawOpenBook(painter);
  }
#endif
  for (int size : {16, 32, 48}) {
    const QImage icon = HelpIcon(size);
    Save(InSixteenColours(icon), out + QStringLiteral("/icons/help-%1-16.png").arg(size));
    Save(InTwoHundredFiftySixColours(icon), out + QStringLiteral("/icons/help-%1-256.png").arg(size));
  }
  Save(StartUpPicture(), out + "/pictures/splash.jpg", 90);
  Save(ExitPicture(), out + "/pictures/exit.jpg", 90);
  Save(HiddenPicture(), out + "/pictures/egg.jpg", 90);
  const QString data = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(".");
  const QString text = ReadText(out + "/pictures/help-text.txt");
  QString shown;
  Save(HelpPicture(data, text, shown), out + "/pictures/help.jpg", 90);
  WriteText(shown, out + "/pictures/help-translation.txt");
  // The same windows in Spanish, for the Spanish Help.
  QTranslator qt, ours;
  if (qt.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt);
  if (!ours.load(QStringLiteral(":/i18n/parlavo_es.qm"))) qFatal("no Spanish translation in the program");
  QCoreApplication::installTranslator(&ours);
  QString shown_es;
  Save(HelpPicture(data, text, shown_es), out + "/pictures/help-es.jpg", 90);
  if (shown_es != shown) qFatal("the Spanish windows show another translation");
  return 0;
}
