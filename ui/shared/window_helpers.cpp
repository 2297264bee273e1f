/*
 * Fits text, places windows, draws small pictures for light or dark themes, and looks after the
 * keyboard when a window opens or closes. Apart from two event filters, nothing here keeps state
 * of its own between calls. SetUpFixedDialog hangs both filters on a dialog: one undoes full
 * screen, the other notes the keyboard's holder at Show and gives it back at Hide, so the set-up
 * has to come before the dialog is first shown. Each filter is a child of the window it watches
 * and is deleted with it.
 */
#include "ui/shared/window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>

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
    // With wrapping on, the text is broken at the room's width, so a long label usually fails by
    // its height; without it, by its width.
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
  // TextFits reads the widget's own font, so each smaller size is set before the next test. From 8
  // points there are at most six steps, ending at 6.5 even if the text is still too wide. A font
  // sized in pixels reports -1 points and is left alone.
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

QIcon ReadableIcon(const QString& resource, const QPalette& palette) {
  const QColor background = palette.color(QPalette::Window);
  if (background.lightness() >= 128) return QIcon(resource);
  const QImage image = QImage(resource).convertToFormat(QImage::Format_ARGB32);
  // Read from one image, write to the other: the halo's alpha of 200 passes the test for opaque,
  // so in a single image it would spread from pixel to pixel.
  QImage haloed = image;
  QColor halo = palette.color(QPalette::WindowText);
  halo.setAlpha(200);
  const auto opaque = [&](int x, int y) { return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) > 128; };
  // Around the drawing; where it touches the image's edge there is no room
  // outside, and its dark outline there takes the halo's colour instead.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const bool on_edge = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
      // A see-through pixel is coloured if one of its four direct neighbours is opaque; diagonal
      // ones don't count.
      if (opaque(x, y) ? on_edge && image.pixelColor(x, y).lightness() < 128
                       : opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1))
        haloed.setPixelColor(x, y, halo);
    }
  return QIcon(QPixmap::fromImage(haloed));
}

QWidget* ColouredLine(QWidget* parent, const QColor& color) {
  auto* line = new QWidget(parent);
  // A plain child widget doesn't paint its Window colour without this.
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

void CentreOver(QWidget* window, const QWidget* over) {
  QRect frame(QPoint(0, 0), window->size());
  frame.moveCenter(over->frameGeometry().center());
  if (const QScreen* screen = over->screen()) {  // whole on the screen where it can be
    const QRect room = screen->availableGeometry();
    // The inner max keeps the upper bound from falling below the lower, which std::clamp doesn't
    // allow. With a room from 0 to 999, a window 400 wide may start at 0 to 599; one 1200 wide
    // would give -201, so it starts at 0 and runs over on the right.
    frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height())));
  }
  window->move(frame.topLeft());
}

namespace {

// Some window managers (jwm) make a large fixed-size window full screen on
// a scaled screen, without its title bar: it is asked back to a window.
class KeepWindowed : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    // The state is changed back only once this event has been dealt with; with the window as
    // context, the call is dropped if the window is deleted first.
    if (event->type() == QEvent::WindowStateChange && window->windowState() & Qt::WindowFullScreen)
      QTimer::singleShot(0, window,
                         [window] { window->setWindowState(window->windowState() & ~Qt::WindowFullScreen); });
    return false;
  }
};

}  // namespace

void SetUpFixedDialog(QWidget* dialog, const char* name, float width_twips, float height_twips, const QIcon& icon) {
  dialog->installEventFilter(new KeepWindowed(dialog));
  dialog->setObjectName(QString::fromUtf8(name));
  // The dialog must be made with new, and a pointer to it is dangling after it closes.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  GiveKeyboardBackOnClose(dialog);
  dialog->setWindowIcon(icon);
  const Twips twips = Twips::For(dialog);
  dialog->setFixedSize(twips.ToPixels(width_twips), twips.ToPixels(height_twips));
}

void ShowInFront(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

void KeyboardOnlyByTab(QWidget* window) {
  // Reaches only the buttons that exist now, at any depth, so call it once the window is filled.
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->focusPolicy() & Qt::ClickFocus)
      button->setFocusPolicy(Qt::FocusPolicy(button->focusPolicy() & ~Qt::ClickFocus));
}

namespace {

// Remembers, as its window shows, who held the keyboard; gives it back as
// the window is closed or hidden by the program (a window manager hides a
// minimised window: the keyboard stays its business then).
class KeyboardReturn : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show) {
      QWidget* holder = QApplication::focusWidget();
      // With no focus widget in the program, the parent's window still knows which of its controls
      // had the focus last.
      if (!holder && window->parentWidget()) holder = window->parentWidget()->window()->focusWidget();
      if (holder && holder->window() != window) holder_ = holder;
    } else if (event->type() == QEvent::Hide && !event->spontaneous() && holder_) {
      // After the window is gone, so that no other window takes it back.
      QTimer::singleShot(0, holder_.data(), [holder = holder_] {
        // The filter may be deleted with its window before this runs, so the lambda holds its own
        // copy of the pointer.
        if (!holder || !holder->isVisible()) return;
        holder->window()->activateWindow();
        holder->setFocus(Qt::ActiveWindowFocusReason);
      });
    }
    return false;
  }

 private:
  QPointer<QWidget> holder_;
};

}  // namespace

void GiveKeyboardBackOnClose(QWidget* window) { window->installEventFilter(new KeyboardReturn(window)); }

}  // namespace parlavo
