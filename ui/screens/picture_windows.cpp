#include "ui/screens/picture_windows.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "ui/shared/app_facts.h"
#include "ui/shared/twips.h"
#include "ui/shared/window_helpers.h"

namespace parlavo {

PictureWindow::PictureWindow(const QString& name, float client_width_twips, float client_height_twips,
                             const QColor& background, int interval_ms)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), timer_(new QTimer(this)) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose);
  const Twips twips = Twips::For(this);
  setFixedSize(twips.ToPixels(client_width_twips), twips.ToPixels(client_height_twips));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, background);
  setPalette(palette);
  setAutoFillBackground(true);

  timer_->setObjectName(QStringLiteral("Timer1"));
  // Each tick closes or hides its window, so one tick is all a window has.
  timer_->setSingleShot(true);
  timer_->setTimerType(Qt::PreciseTimer);
  timer_->setInterval(interval_ms);
  connect(timer_, &QTimer::timeout, this, &PictureWindow::ticked);
  // The time runs from creation, not from showing. Even a 1 ms timer fires only from the event
  // loop, so a creator can still connect to ticked after the constructor returns.
  timer_->start();
}

void PictureWindow::ShowCentred() {
  // A window already on screen keeps its place and is only raised; its timer is not restarted
  // either way.
  if (!isVisible()) CentreOnScreen(this);
  show();
  raise();
}

void PictureWindow::SetBackgroundPicture(const QString& resource) {
  background_picture_ = QPixmap(resource);
  update();
}

void PictureWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // StartScreen sets no background picture, so its pixmap stays null and only the background
  // colour is painted here.
  if (background_picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_picture_);
}

StartScreen::StartScreen(int interval_ms)
    : PictureWindow(QStringLiteral("frmSplash"), 7425, 4200, QColor(128, 128, 128), interval_ms) {
  const Twips twips = Twips::For(this);
  // Created before the text labels because later siblings are stacked above earlier ones.
  picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setScaledContents(true);
  picture->setPixmap(QPixmap(QStringLiteral(":/pictures/splash.jpg")));
  // Wider and one pixel shorter than the window: the right edge is clipped
  // and the grey shows along the bottom.
  picture->setGeometry(twips.ToPixels(0, 0, 7455, 4185));
  // Over the places the picture leaves for them (picture pixels, scaled as it is).
  const auto place = [&](QLabel* label, double x, double y, double width, double height) {
    // Positions are given for a picture of 429 by 263 pixels. Were the label 858 wide, sx would be
    // 2 and a text at x 172 would start at 344.
    const double sx = picture->width() / 429.0, sy = picture->height() / 263.0;
    label->setGeometry(QRectF(x * sx, y * sy, width * sx, height * sy).toRect());
    label->setAttribute(Qt::WA_TranslucentBackground);
  };
  versionLabel = new QLabel(
      tr("Version %1.%2.%3").arg(app::kVersionMajor).arg(app::kVersionMinor).arg(app::kVersionRevision), this);
  versionLabel->setObjectName(QStringLiteral("lblVersion"));
  versionLabel->setStyleSheet(QStringLiteral("color: rgb(255, 220, 130)"));
  place(versionLabel, 172, 186, 240, 22);
  loadingLabel = new QLabel(tr("Loading the dictionary\u2026"), this);
  loadingLabel->setObjectName(QStringLiteral("lblLoading"));
  loadingLabel->setAlignment(Qt::AlignCenter);
  loadingLabel->setStyleSheet(QStringLiteral("color: rgb(220, 230, 240)"));
  // Spans the full 429 of the picture's width, so the centred text sits in its middle.
  place(loadingLabel, 0, 232, 429, 22);
}

ExitScreen::ExitScreen(int interval_ms) : PictureWindow(QStringLiteral("splash"), 5535, 5700, Qt::black, interval_ms) {
  SetBackgroundPicture(QStringLiteral(":/pictures/exit.jpg"));
  setFocusPolicy(Qt::StrongFocus);
}

// The keys come here, not to a window left behind.
void ExitScreen::showEvent(QShowEvent* event) {
  PictureWindow::showEvent(event);
  activateWindow();
  setFocus();
}

void ExitScreen::mousePressEvent(QMouseEvent*) { Skip(); }
void ExitScreen::keyPressEvent(QKeyEvent*) { Skip(); }

// Once: the tick that would come later does not come too.
void ExitScreen::Skip() {
  if (!timer()->isActive()) return;
  timer()->stop();
  emit ticked();
}

Egg::Egg(int interval_ms) : PictureWindow(QStringLiteral("Egg"), 6000, 5760, Qt::black, interval_ms) {
  SetBackgroundPicture(QStringLiteral(":/pictures/egg.jpg"));
}

}  // namespace parlavo
