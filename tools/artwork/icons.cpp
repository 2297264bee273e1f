// The program's small pictures: the toolbar buttons, the book icon and
// the Help window's icon.
#include <QPainter>
#include <QPainterPath>

#include "artwork.h"

namespace parlavo::artwork {

// A new QImage holds undefined pixels, so the fill is what makes the unpainted parts transparent.
QImage Canvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

namespace {

// Callers give corners at half pixels, so that the one-pixel outline falls on whole pixels. The
// cut corner is 3 units at any page size: for the page of NewPage it runs from (9.5, 1.5) to
// (12.5, 4.5). The painter is left with a black pen and a white brush.
void DrawPage(QPainter& p, QRectF r) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  QPolygonF page;
  page << r.topLeft() << QPointF(r.right() - 3, r.top()) << QPointF(r.right(), r.top() + 3) << r.bottomRight()
       << r.bottomLeft();
  p.drawPolygon(page);
  // These two lines close the cut corner into the triangle of a folded edge.
  p.drawLine(QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 3));
  p.drawLine(QPointF(r.right() - 3, r.top() + 3), QPointF(r.right(), r.top() + 3));
}

}  // namespace

QImage NewPage() {
  QImage image = Canvas(16, 15);
  QPainter p(&image);
  DrawPage(p, QRectF(3.5, 1.5, 9, 12));
  return image;
}

QImage OpenFolder() {
  QImage image = Canvas(16, 15);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.setBrush(QColor(230, 200, 90));
  p.drawPolygon(QPolygonF({{0.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {12.5, 4.5}, {12.5, 12.5}, {0.5, 12.5}}));
  // The lighter front is drawn after the back and covers its lower part. Both share the bottom
  // edge, while the front's top reaches x = 15.5, the last column of the canvas.
  p.setBrush(QColor(250, 225, 120));
  p.drawPolygon(QPolygonF({{2.5, 7.5}, {15.5, 7.5}, {12.5, 12.5}, {0.5, 12.5}}));
  p.drawLine(QPointF(9.5, 1.5), QPointF(13.5, 1.5));
  p.drawLine(QPointF(13.5, 1.5), QPointF(13.5, 4.5));
  return image;
}

QImage FloppyDisk() {
  QImage image = Canvas(16, 15);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.setBrush(QColor(40, 60, 140));
  // The body comes first, since the white and grey parts are painted over it. The grey one ends at
  // y = 13.5, on the body's own lower edge.
  p.drawRect(QRectF(1.5, 1.5, 12, 12));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 1.5, 8, 5));
  p.setBrush(QColor(180, 180, 180));
  p.drawRect(QRectF(4.5, 9.5, 6, 4));
  return image;
}

QImage Scissors() {
  QImage image = Canvas(16, 15);
  QPainter p(&image);
  // Smoothed, unlike most of the toolbar pictures, because the blades are slanted and the handles
  // round. The blades cross near (7.5, 5.7), and the rings with their pen end just inside the 15
  // rows.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.drawLine(QPointF(4, 1), QPointF(10, 9));
  p.drawLine(QPointF(11, 1), QPointF(5, 9));
  p.setPen(QPen(QColor(200, 30, 30), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(4, 11.5), 2.4, 2.4);
  p.drawEllipse(QPointF(11, 11.5), 2.4, 2.4);
  return image;
}

QImage TwoPages() {
  QImage image = Canvas(16, 15);
  QPainter p(&image);
  // The back page goes first; the second, 5 to the right and 3 down, hides its lower right part.
  DrawPage(p, QRectF(1.5, 0.5, 8, 10));
  DrawPage(p, QRectF(6.5, 3.5, 8, 10));
  return image;
}

QImage Clipboard() {
  QImage image = Canvas(16, 15);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.setBrush(QColor(170, 120, 60));
  // Painted from back to front: the board, its clip, then the page over the lower right.
  p.drawRect(QRectF(1.5, 1.5, 9, 12));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(3.5, 0.5, 5, 2));
  DrawPage(p, QRectF(6.5, 4.5, 8, 10));
  return image;
}

// A page of translated lines in front of the original's.
QImage TranslationPages() {
  QImage image = Canvas(16, 15);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 0.5, 5, 10));
  DrawPage(p, QRectF(6.5, 3.5, 8, 11));
  // The lines use the black pen DrawPage leaves set, and stay 2 units inside the page's left and
  // right edges.
  for (double y : {6.5, 8.5, 10.5, 12.5}) p.drawLine(QPointF(8.5, y), QPointF(12.5, y));
  return image;
}

// One arrow to the right over one to the left.
QImage SwapArrows() {
  QImage image = Canvas(16, 15);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  // The second arrow is this one mirrored, with x becoming 16 - x, and moved 7 down: the point
  // (13.5, 4.5) becomes (2.5, 11.5). A change to one shape has to be made to both.
  p.drawPolygon(QPolygonF({{2.5, 3.5}, {10.5, 3.5}, {10.5, 1.5}, {13.5, 4.5}, {10.5, 7.5}, {10.5, 5.5}, {2.5, 5.5}}));
  p.drawPolygon(
      QPolygonF({{13.5, 10.5}, {5.5, 10.5}, {5.5, 8.5}, {2.5, 11.5}, {5.5, 14.5}, {5.5, 12.5}, {13.5, 12.5}}));
  return image;
}

QImage OpenBook(int size) {
  QImage image = Canvas(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The drawing is in units of a 32 x 32 square, and pen widths scale with it: at size 16 the
  // one-unit outline is half a pixel wide. Dividing by 32.0 matters, as a whole-number division
  // would give 0 for that size.
  p.scale(size / 32.0, size / 32.0);
  DrawOpenBook(p);
  return image;
}

// Sets neither scale nor smoothing, which are the caller's: OpenBook scales the painter, while
// main.cpp gives its SVG a 32 x 32 view box. The cover, pages and lines must be painted in this
// order, each over the last.
void DrawOpenBook(QPainter& p) {
  p.setPen(QPen(QColor(90, 40, 20), 1));
  p.setBrush(QColor(150, 50, 30));  // the cover
  p.drawPolygon(QPolygonF({{1, 9}, {16, 12}, {31, 9}, {31, 27}, {16, 30}, {1, 27}}));
  p.setPen(QPen(QColor(120, 120, 120), 0.8));
  p.setBrush(QColor(250, 248, 235));  // the pages
  // Runs from the outer top corner along a curve to the spine at x = 16, down it, and back along
  // the lower curve. The page starts at x = 3 and the cover at x = 1, so a strip of cover shows
  // beside it.
  QPainterPath left;
  left.moveTo(3, 7);
  left.cubicTo(8, 4, 12, 5, 16, 9);
  left.lineTo(16, 27);
  left.cubicTo(12, 23, 8, 23, 3, 25);
  left.closeSubpath();
  p.drawPath(left);
  // The left page mirrored about the spine, with x becoming 32 - x, so the two must be changed
  // together.
  QPainterPath right;
  right.moveTo(29, 7);
  right.cubicTo(24, 4, 20, 5, 16, 9);
  right.lineTo(16, 27);
  right.cubicTo(20, 23, 24, 23, 29, 25);
  right.closeSubpath();
  p.drawPath(right);
  p.setPen(QPen(QColor(110, 110, 150), 0.8));
  for (int i = 0; i < 5; ++i) {
    // Each line slopes down towards the spine, as the page tops do, and a little less on each row:
    // the first goes from 9.5 to 11, the last from 20.3 to 21.4.
    const double y = 11 + i * 2.6;
    p.drawLine(QPointF(5.5, y - 1.5 + i * 0.1), QPointF(13.5, y));
    p.drawLine(QPointF(18.5, y), QPointF(26.5, y - 1.5 + i * 0.1));
  }
}

// A white question mark on a blue disc.
QImage HelpIcon(int size) {
  QImage image = Canvas(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);
  // The light centre lies up and left of the disc's own centre at (16, 16), which makes the disc
  // look round. Past 20 units from it the darker colour continues unchanged.
  QRadialGradient shade(QPointF(12, 10), 20);
  shade.setColorAt(0, QColor(90, 150, 240));
  shade.setColorAt(1, QColor(20, 60, 160));
  p.setPen(QPen(QColor(10, 30, 90), 1));
  p.setBrush(shade);
  p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  // In drawing units, so the mark grows with the icon: 12 pixels high at size 16.
  font.setPixelSize(24);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
  return image;
}

// The sixteen colours of the oldest colour displays, and a transparent one.
QImage InSixteenColours(const QImage& image) {
  QList<QRgb> table;
  // The values carry no alpha, so qRgb rebuilds each as an opaque colour.
  for (QRgb c : {0x000000u, 0x800000u, 0x008000u, 0x808000u, 0x000080u, 0x800080u, 0x008080u, 0xc0c0c0u, 0x808080u,
                 0xff0000u, 0x00ff00u, 0xffff00u, 0x0000ffu, 0xff00ffu, 0x00ffffu, 0xffffffu})
    table.append(qRgb(qRed(c), qGreen(c), qBlue(c)));
  QImage indexed = image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
  // Added only after the conversion, so that no pixel is matched to it as a colour. It becomes
  // entry 16, which must be in the table before setPixel can use that index.
  table.append(qRgba(0, 0, 0, 0));
  indexed.setColorTable(table);
  // Transparency here is all or nothing, and is read from the source image: an alpha of 127
  // becomes transparent, 128 stays a solid colour. This decides the smoothed rim of the disc.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) < 128) indexed.setPixel(x, y, 16);
  return indexed;
}

QImage InTwoHundredFiftySixColours(const QImage& image) {
  // No table is passed, so Qt chooses the colours itself.
  return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

}  // namespace parlavo::artwork
