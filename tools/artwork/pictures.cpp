// The start-up, exit and hidden pictures.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include "artwork.h"

namespace parlavo::artwork {
namespace {

// Sizes are in pixels, not points, so the text keeps its proportion to the fixed boxes of the
// pictures whatever the screen's resolution.
QFont Font(const char* family, int pixels, bool bold = false, bool italic = false) {
  QFont font(QString::fromUtf8(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// The font and pen stay set on the painter, so drawing that follows has to choose its own pen.
void Text(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font, const QColor& color) {
  p.setFont(font);
  p.setPen(color);
  p.drawText(box, flags, text);
}

// A speech bubble with its tail at the bottom, left or right.
void Bubble(QPainter& p, const QRectF& r, bool tail_left, const QColor& fill, const QString& text) {
  QPainterPath path;
  path.addRoundedRect(r, 14, 14);
  QPolygonF tail;
  // The tail is 20 wide at its root and leans outwards. For the box (20, 40, 190, 64) with the
  // tail on the left, x is 50, the root runs from 40 to 60 and the tip is at (32, 126).
  const double x = tail_left ? r.left() + 30 : r.right() - 30;
  // The root starts 2 above the bottom edge, so the tail overlaps the body and no gap shows
  // between them.
  tail << QPointF(x - 10, r.bottom() - 2) << QPointF(x + 10, r.bottom() - 2)
       << QPointF(tail_left ? x - 18 : x + 18, r.bottom() + 22);
  path.addPolygon(tail);
  // Under the default odd-even rule the overlap of body and tail would count as a hole. The
  // winding rule joins them, and simplified() then drops the inner edges, so the pen follows a
  // single outline.
  path.setFillRule(Qt::WindingFill);
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.setBrush(fill);
  p.drawPath(path.simplified());
  Text(p, r, Qt::AlignCenter, text, Font("DejaVu Serif", 24, true, true), QColor(30, 30, 30));
}

}  // namespace

QImage StartUpPicture() {
  // This format has no transparency and its pixels start uninitialised; the gradient below has to
  // cover the whole rectangle.
  QImage image(429, 263, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 263);
  sky.setColorAt(0, QColor(18, 52, 110));
  sky.setColorAt(1, QColor(30, 120, 140));
  p.fillRect(image.rect(), sky);
  // Faint lines of text in both languages, as on a page.
  p.setPen(QColor(255, 255, 255, 28));
  p.setFont(Font("DejaVu Serif", 13, false, true));
  const char* words[] = {"casa house",   "libro book",  "agua water",  "sol sun",      "noche night",
                         "amigo friend", "ciudad city", "tiempo time", "palabra word", "mundo world"};
  // Twelve rows 22 apart put the last baseline at 260, just inside the height of 263. The offsets
  // 0, 3, 6 and 8 pick four different pairs: row 5 shows entries 5, 8, 1 and 3. Row 10 repeats the
  // words of row 0 but starts at x = 10 instead of -20.
  for (int row = 0; row < 12; ++row)
    p.drawText(QPointF(-20 + (row % 3) * 30, 18 + row * 22),
               QString::fromUtf8(words[row % 10]) + "   " + QString::fromUtf8(words[(row + 3) % 10]) + "   " +
                   QString::fromUtf8(words[(row + 6) % 10]) + "   " + QString::fromUtf8(words[(row + 8) % 10]));
  // The book is asked for at the very size of its box, so it is copied without being resampled.
  p.drawImage(QRectF(24, 62, 128, 128), OpenBook(128));
  Text(p, QRectF(170, 58, 250, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Parlavo"),
       Font("DejaVu Serif", 50, true), Qt::white);
  Text(p, QRectF(172, 120, 250, 24), Qt::AlignLeft, QStringLiteral("Spanish \u2194 English"), Font("DejaVu Sans", 18),
       QColor(230, 240, 255));
  Text(p, QRectF(172, 146, 250, 24), Qt::AlignLeft, QStringLiteral("Espa\u00f1ol \u2194 Ingl\u00e9s"),
       Font("DejaVu Sans", 18, false, true), QColor(200, 225, 250));
  p.setPen(QPen(QColor(255, 210, 90), 2));
  p.drawLine(QPointF(172, 180), QPointF(405, 180));
  // The version and what is happening are the start-up screen's own
  // labels, in the interface's language.
  return image;
}

QImage ExitPicture() {
  QImage image(371, 381, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sunset(0, 0, 0, 381);
  sunset.setColorAt(0, QColor(40, 30, 90));
  // The middle colour falls at about y = 210, above the sun's centre at 300.
  sunset.setColorAt(0.55, QColor(220, 100, 70));
  sunset.setColorAt(1, QColor(250, 190, 90));
  p.fillRect(image.rect(), sunset);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 230, 150));
  // The centre lies on the horizon at y = 300, so the ground drawn next hides the lower half and
  // leaves a setting sun. The ground must therefore come after it.
  p.drawEllipse(QPointF(185, 300), 70, 70);
  p.setBrush(QColor(60, 40, 60));
  p.drawRect(QRectF(0, 300, 371, 81));  // the horizon
  Bubble(p, QRectF(20, 40, 190, 64), true, QColor(255, 250, 235), QStringLiteral("\u00a1Adi\u00f3s!"));
  Bubble(p, QRectF(160, 130, 190, 64), false, QColor(235, 245, 255), QStringLiteral("Goodbye!"));
  // Both lines of thanks lie inside the dark ground, which starts at y = 300; light text would be
  // hard to read on the bright sky.
  Text(p, QRectF(0, 312, 371, 30), Qt::AlignCenter, QStringLiteral("Thank you for using Parlavo"),
       Font("DejaVu Sans", 18, true), Qt::white);
  Text(p, QRectF(0, 342, 371, 26), Qt::AlignCenter, QStringLiteral("Gracias por usar Parlavo"),
       Font("DejaVu Sans", 16, false, true), QColor(255, 225, 180));
  return image;
}

QImage HiddenPicture() {
  QImage image(393, 385, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The far corners are more than 260 from the centre, and beyond its radius the gradient goes on
  // with its last, darkest colour.
  QRadialGradient glow(QPointF(196, 170), 260);
  glow.setColorAt(0, QColor(120, 120, 120));
  glow.setColorAt(1, QColor(20, 20, 20));
  p.fillRect(image.rect(), glow);
  QRandomGenerator stars(7);  // the same sky every time
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 60; ++i) {
    // The upper bound is left out, so the alpha runs from 80 to 254 and the stars differ in
    // brightness.
    p.setBrush(QColor(200, 200, 200, stars.bounded(80, 255)));
    p.drawEllipse(QPointF(stars.bounded(393), stars.bounded(200)), 1.2, 1.2);
  }
  // A cracked egg with a chick looking out of it.
  const QRectF shell(116, 120, 160, 200);
  p.setBrush(QColor(235, 235, 235));
  p.setPen(QPen(QColor(60, 60, 60), 3));
  QPainterPath lower;
  // The lower shell begins at the left end of the crack, (118, 220), halfway down the egg.
  lower.moveTo(shell.left() + 2, shell.center().y());
  const double zig[] = {0, -14, 6, -16, 4, -12, 8, -14, 0};
  // Nine points 19.5 apart carry the crack from x = 118 to 274. The offsets move it between 204
  // and 228, and the zeros at both ends bring it back to the middle, where the arc takes over.
  for (int i = 0; i < 9; ++i) lower.lineTo(shell.left() + 2 + i * (shell.width() - 4) / 8, shell.center().y() + zig[i]);
  // Angle 0 is the right-hand side and negative angles run clockwise, so this follows the bottom
  // half of the egg back to the left.
  lower.arcTo(shell.adjusted(0, 0, 0, 0), 0, -180);
  lower.closeSubpath();
  // The chick first, so the shell hides its lower half.
  p.setBrush(QColor(200, 200, 200));
  // The body reaches from y = 140 to 240, and the shell painted later covers it from the crack
  // down. Its outline uses the 3-wide pen set above.
  p.drawEllipse(QPointF(196, 190), 52, 50);
  p.setBrush(QColor(30, 30, 30));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(178, 178), 6, 7);
  p.drawEllipse(QPointF(214, 178), 6, 7);
  p.setBrush(QColor(110, 110, 110));
  p.drawPolygon(QPolygonF({{186, 196}, {206, 196}, {196, 210}}));
  // The face was drawn without a pen and with other brushes, so the shell's colours are set again
  // for both of its parts.
  p.setPen(QPen(QColor(60, 60, 60), 3));
  p.setBrush(QColor(235, 235, 235));
  p.drawPath(lower);
  // The top of the shell, tipped on the chick's head.
  p.save();
  // Moving first and turning second makes the cap tip about its own origin at (196, 138). In the
  // other order the shift itself would be turned and the cap would land elsewhere.
  p.translate(196, 138);
  p.rotate(-18);
  QPainterPath cap;
  cap.moveTo(-60, 8);
  cap.cubicTo(-60, -60, 60, -60, 60, 8);
  // The torn edge runs from right to left in steps of 15: (60, 6), (45, 18), (30, 6) and so on to
  // (-60, 6).
  for (int i = 0; i <= 8; ++i) cap.lineTo(60 - i * 15, i % 2 ? 18 : 6);
  cap.closeSubpath();
  p.drawPath(cap);
  p.restore();
  Text(p, QRectF(0, 326, 393, 28), Qt::AlignCenter, QStringLiteral("\u00a1Lo encontraste!"),
       Font("DejaVu Serif", 22, true, true), QColor(240, 240, 240));
  Text(p, QRectF(0, 354, 393, 24), Qt::AlignCenter, QStringLiteral("You found the hidden picture."),
       Font("DejaVu Sans", 15), QColor(200, 200, 200));
  // The painter has to finish with the image before it is converted. The colours chosen above are
  // greys already, so one channel is enough.
  p.end();
  return image.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace parlavo::artwork
