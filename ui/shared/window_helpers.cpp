#include "ui/shared/window_helpers.h"

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "ui/shared/twips.h"

namespace parlavo {

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"),
                                                               QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
}

bool TextFits(const QWidget* widget) {
  const QFontMetrics metrics(widget->font());
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    QString text = label->text();
    text.remove(QLatin1Char('&'));
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = metrics.boundingRect(room, flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return metrics.horizontalAdvance(text) + margins <= button->width();
  }
  return true;
}

void ShrinkFontToFit(QWidget* widget) {
  QFont font = widget->font();
  while (!TextFits(widget) && font.pointSizeF() > 6.5) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    widget->setFont(font);
  }
}

QFont SansSerif(double points) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  return font;
}

QWidget* ColouredLine(QWidget* parent, const QColor& color) {
  auto* line = new QWidget(parent);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, color);
  line->setPalette(palette);
  return line;
}

void CentreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  QRect frame(QPoint(0, 0), window->size());
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

void SetUpFixedDialog(QWidget* dialog, const char* name, float width_twips, float height_twips, const QIcon& icon) {
  dialog->setObjectName(QString::fromUtf8(name));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowIcon(icon);
  const Twips twips = Twips::For(dialog);
  dialog->setFixedSize(twips.ToPixels(width_twips), twips.ToPixels(height_twips));
}

void ShowInFront(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace parlavo
