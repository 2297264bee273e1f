// The Help window's picture: our own main window with a text and the
// Improve Dictionary dialog over it, rendered offscreen, with arrows from
// the places of the Help window's labels to the parts they name.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <string_view>

#include "artwork.h"
#include "ui/dictionary_editor/dictionary_editor.h"
#include "ui/help/help_window.h"
#include "ui/main_window/main_window.h"

namespace parlavo::artwork {
namespace {

// Shared by LabelPlaces, which scales label positions to it, and HelpPicture, which paints on it.
// The window's place there is written in fixed numbers, so a new size needs those changed too.
constexpr QSize kPictureSize(540, 716);
// Framed places the grabbed content by these and HelpPicture adds them again to find a widget in
// the framed image, so both must use the same values.
constexpr int kTitleBar = 22, kBorder = 4;
const QColor kArrow(200, 30, 30);

// A window as the desktop shows it: a border and a title bar around the grab.
QImage Framed(QWidget* window, bool with_size_boxes) {
  // A grab holds the widget and its children but no desktop frame. The frame adds 8 pixels to the
  // width and 30 to the height: two borders of 4, and the title bar's 22.
  const QImage content = window->grab().toImage();
  QImage framed(content.width() + 2 * kBorder, content.height() + kTitleBar + 2 * kBorder, QImage::Format_RGB32);
  QPainter p(&framed);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(framed.rect(), QColor(192, 192, 192));
  p.setPen(QColor(90, 90, 90));
  p.drawRect(framed.rect().adjusted(0, 0, -1, -1));
  QLinearGradient title(0, 0, framed.width(), 0);
  title.setColorAt(0, QColor(10, 36, 106));
  title.setColorAt(1, QColor(90, 140, 210));
  const QRect bar(kBorder, kBorder, content.width(), kTitleBar);
  p.fillRect(bar, title);
  p.drawImage(QRect(bar.left() + 3, bar.top() + 3, 16, 16), window->windowIcon().pixmap(16).toImage());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(bar.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, window->windowTitle());
  const int boxes = with_size_boxes ? 3 : 1;
  // Boxes are laid from the right end of the bar, 18 pixels apart and 16 wide, which leaves gaps
  // of 2. With one box, only the "x" is drawn.
  for (int i = 0; i < boxes; ++i) {
    const QRect box(bar.right() - 18 * (i + 1), bar.top() + 3, 16, 15);
    p.fillRect(box, QColor(212, 208, 200));
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter,
               i == 0   ? QStringLiteral("x")
               : i == 1 ? QStringLiteral("\u25a1")
                        : QStringLiteral("_"));
  }
  p.drawImage(kBorder, kBorder + kTitleBar, content);
  return framed;
}

void DrawArrow(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(kArrow, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  // The head is a triangle with its point on the target and two corners 9 pixels back, 0.4 radians
  // to each side of the shaft. For an arrow straight down they lie about 3.5 pixels left and right
  // of the target and 8.3 above it.
  const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
  const double head = 9;
  QPolygonF tip;
  tip << to << to - QPointF(head * std::cos(angle - 0.4), head * std::sin(angle - 0.4))
      << to - QPointF(head * std::cos(angle + 0.4), head * std::sin(angle + 0.4));
  p.setBrush(kArrow);
  p.drawPolygon(tip);
}

// Where the Help window shows each of its labels, in picture pixels: the
// picture is stretched over picture, whose top lies above the box.
QHash<QString, QRectF> LabelPlaces() {
  HelpWindow help;
  // The window is built only to be measured. Each axis has its own scale, as the picture may be
  // stretched unevenly: if it is displayed 270 wide, sx is 2 and a label 10 pixels from its left
  // edge lands at x = 20.
  const QRect image = help.picture->geometry();
  const double sx = double(kPictureSize.width()) / image.width();
  const double sy = double(kPictureSize.height()) / image.height();
  QHash<QString, QRectF> places;
  for (QLabel* label : help.pictureArea->findChildren<QLabel*>()) {
    if (label == help.picture) continue;
    // Measured from the picture's corner, not the area's, before scaling.
    const QRect r = label->geometry().translated(-image.topLeft());
    places.insert(label->objectName(), QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy));
  }
  return places;
}

}  // namespace

// Needs a running QApplication, and changes the working folder of the whole process until both
// windows are grabbed. A failed step ends the program through qFatal, so the caller gets no
// half-made picture.
QImage HelpPicture(const QString& data_dir, const QString& text, QString& shown) {
  // A folder of its own, so the user's settings and cache stay out of it.
  QTemporaryDir dir;
  // The temporary folder is declared before the window, so it is removed after the window is
  // destroyed.
  const QString previous = QDir::currentPath();
  // Copied before the working folder changes, because data_dir may be relative: main.cpp passes
  // "." by default. Only the index must exist; the other two are left out when absent.
  for (const char* name : {"index", "phrases", "word-classes"}) {
    const QString from = QDir(data_dir).filePath(QString::fromUtf8(name));
    const bool required = name == std::string_view("index");
    if ((required || QFile::exists(from)) && !QFile::copy(from, dir.filePath(QString::fromUtf8(name))))
      qFatal("cannot copy %s", qPrintable(from));
  }
  // Load takes no path, so the switch to the copies has to come before it.
  if (!QDir::setCurrent(dir.path())) qFatal("cannot work in %s", qPrintable(dir.path()));

  MainWindow form(SystemPlatform());
  if (!form.Load()) qFatal("cannot load the dictionary of %s", qPrintable(data_dir));
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) qFatal("the main window did not appear");
  form.findChild<QPlainTextEdit*>(QStringLiteral("sptext"))->setPlainText(text.trimmed());
  form.Translate();
  // The run goes on after Translate returns. This wait keeps handling events, for at most 30
  // seconds.
  if (!QTest::qWaitFor([&] { return !form.translating(); }, 30000)) qFatal("the translation did not end");
  // Trimming drops the spaces the box has after the translation, and one newline ends the text.
  // main.cpp compares this string between the two languages.
  shown = form.findChild<QPlainTextEdit*>(QStringLiteral("entext"))->toPlainText().trimmed() + u'\n';
  // Set by hand once the run is over, so that the run cannot change it again. The bar must be
  // visible, as Label12's arrow points to it.
  auto* progress = form.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
  progress->setRange(0, 100);
  progress->setValue(60);
  progress->show();
  form.dictionaryEditor()->Show();
  DictionaryEditorWindow* editor = form.dictionaryEditor()->window();
  editor->englishBox->setText(QStringLiteral("pretty"));
  editor->spanishBox->setText(QStringLiteral("bonita"));
  // Lets the pending layout and painting of the changed widgets happen before they are grabbed.
  QApplication::processEvents();

  const QImage main = Framed(&form, true);
  const QImage dialog = Framed(editor, false);
  QDir::setCurrent(previous);

  QImage picture(kPictureSize, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Margins of 8 on both sides fill the width: 8 + 524 + 8 = 540. The height follows from the
  // window's proportions. A framed window 655 pixels wide would get a scale of 0.8.
  const QRectF main_place(8, 62, 524, 524.0 * main.height() / main.width());
  const double scale = main_place.width() / main.width();
  p.drawImage(main_place, main);
  // The offset is in the main window's own pixels: at a scale of 0.8 it becomes (200, 120), which
  // puts the dialog's corner at (208, 182). Drawn second, the dialog covers what lies under it.
  const QPointF dialog_at = main_place.topLeft() + QPointF(250, 150) * scale;
  p.drawImage(QRectF(dialog_at, QSizeF(dialog.size()) * scale), dialog);

  // A point of a part of the main window, in picture pixels.
  auto at = [&](QWidget* part, double fx, double fy) {
    // The part must be inside the form for mapTo to work. At a scale of 0.8, the middle of an 80 x
    // 20 part at (100, 50) is (140, 60) in the form, (144, 86) in the framed image and (123.2,
    // 130.8) in the picture.
    const QRect r(part->mapTo(&form, QPoint(0, 0)), part->size());
    const QPointF local(r.x() + r.width() * fx, r.y() + r.height() * fy);
    return main_place.topLeft() + (local + QPointF(kBorder, kBorder + kTitleBar)) * scale;
  };
  auto part = [&](const char* name) {
    auto* widget = form.findChild<QWidget*>(QString::fromUtf8(name));
    // A renamed widget stops the program here, before its null pointer reaches at().
    if (!widget) qFatal("no part %s", name);
    return widget;
  };
  // fx and fy are fractions of the target's width and height: 0, 0 is its top left corner and 0.5,
  // 0.5 its middle.
  struct Pointer {
    const char* label;
    QWidget* target;
    double fx, fy;
  };
  const Pointer pointers[] = {
      {"Label1", part("Toolbar1"), 0.3, 0.4},  {"Label2", form.menuBar(), 0.1, 0.5},
      {"Label3", part("entext"), 0.7, 0.1},    {"Label4", part("cmdImp"), 0.5, 0.5},
      {"Label5", part("sptext"), 0.3, 0.85},   {"Label6", part("Frame1"), 0.3, 0.5},
      {"Label7", part("Frame4"), 0.5, 0.6},    {"Label8", part("Frame2"), 0.5, 0.6},
      {"Label9", part("Frame3"), 0.5, 0.6},    {"Label10", part("cmdTranslate"), 0.5, 0.5},
      {"Label11", part("cmdClear"), 0.5, 0.5}, {"Label12", part("ProgressBar1"), 0.6, 0.5},
  };
  const QHash<QString, QRectF> places = LabelPlaces();
  for (const Pointer& pointer : pointers) {
    // A name missing from the Help window gives an empty rectangle at the origin, so these names
    // must match its labels' object names.
    const QRectF label = places.value(QString::fromUtf8(pointer.label));
    const QPointF target = at(pointer.target, pointer.fx, pointer.fy);
    // The arrow leaves from the side of the label that faces the target, 2 pixels clear of it: a
    // label from y = 10 to 30 with its target at y = 100 starts the arrow at y = 32.
    const bool above = label.center().y() < target.y();
    const QPointF from(label.center().x(), above ? label.bottom() + 2 : label.top() - 2);
    DrawArrow(p, from, target);
  }
  return picture;
}

}  // namespace parlavo::artwork
