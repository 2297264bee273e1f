#include "ui/main_window/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include "ui/shared/twips.h"

namespace parlavo {
namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");

QSize Frame(const QWidget* window) { return window->frameGeometry().size() - window->size(); }

}  // namespace

WindowGeometry::WindowGeometry(QWidget* window, QString settings_file)
    : window_(window), settings_file_(std::move(settings_file)) {
  if (settings_file_.isEmpty()) return;
  // A drag moves the window many times a second: its place is written once
  // it rests.
  saver_ = new QTimer(window);
  saver_->setSingleShot(true);
  saver_->setInterval(500);
  QObject::connect(saver_, &QTimer::timeout, window, [this] { Save(); });
}

void WindowGeometry::SetOuterSizeTwips(float width, float height) {
  const Twips twips = Twips::For(window_);
  const QSize frame = Frame(window_);
  if (width > 0) wanted_outer_size_.setWidth(twips.ToPixels(width));
  if (height > 0) wanted_outer_size_.setHeight(twips.ToPixels(height));
  window_->resize(std::max(1, wanted_outer_size_.width() - frame.width()),
                  std::max(1, (height > 0 ? wanted_outer_size_.height() : window_->height()) - frame.height()));
}

// On a small or highly scaled screen the designed size may not fit: the
// first size is then the screen's, and the layout rules place the controls.
void WindowGeometry::FitToScreen() {
  const QScreen* where = window_->screen();
  if (!where) return;
  const QSize available = where->availableGeometry().size();
  if (wanted_outer_size_.width() <= available.width() && wanted_outer_size_.height() <= available.height()) return;
  wanted_outer_size_ = wanted_outer_size_.boundedTo(available);
  window_->resize((wanted_outer_size_ - Frame(window_)).expandedTo(QSize(1, 1)));
}

// The first start keeps the designed size; later ones the outer size and
// place the user left. The outer size is asked for as the designed one is,
// so the frame is corrected for the same way once the window manager tells it.
void WindowGeometry::Restore() {
  if (settings_file_.isEmpty()) return;
  const QRect saved = QSettings(settings_file_, QSettings::IniFormat).value(kGeometryKey).toRect();
  // Its title bar must be on a screen still, to be dragged from there.
  const QScreen* screen = QGuiApplication::screenAt(QPoint(saved.center().x(), saved.top() + 10));
  if (!saved.isValid() || !screen) return;
  wanted_outer_size_ = saved.size().boundedTo(screen->availableGeometry().size());
  window_->resize(wanted_outer_size_ - Frame(window_));
  window_->move(saved.topLeft());
}

// Once, so that the outer size is the one asked for.
void WindowGeometry::CorrectForFrame() {
  if (frame_corrected_ || !window_->isVisible()) return;
  const QSize frame = Frame(window_);
  if (frame.isNull()) return;
  frame_corrected_ = true;
  if (window_->frameGeometry().size() != wanted_outer_size_) window_->resize(wanted_outer_size_ - frame);
}

void WindowGeometry::Changed() {
  if (saver_ && window_->isVisible()) saver_->start();
}

void WindowGeometry::SaveIfPending() {
  if (saver_ && saver_->isActive()) Save();
}

void WindowGeometry::Save() {
  QSettings(settings_file_, QSettings::IniFormat).setValue(kGeometryKey, window_->frameGeometry());
}

}  // namespace parlavo
