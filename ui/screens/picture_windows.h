#pragma once

// The borderless picture windows that frame the program's life: the start-up
// splash, the exit screen and the hidden picture. Each is driven by one timer
// that starts when the window is created; closing a window destroys it.
#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;

namespace parlavo {

// Timer intervals, in milliseconds.
inline constexpr int kSplashInterval = 1;
inline constexpr int kExitScreenInterval = 3000;
inline constexpr int kEggInterval = 3000;

// The intervals in use; tests shorten them here.
struct PictureIntervals {
  int splash = kSplashInterval;
  int exit_screen = kExitScreenInterval;
  int egg = kEggInterval;
};

class PictureWindow : public QWidget {
  Q_OBJECT

 public:
  QTimer* timer() const { return timer_; }

  // Makes the window visible, centred on the screen, in front of the others.
  void ShowCentred();

 signals:
  void ticked();

 protected:
  PictureWindow(const QString& name, float client_width_twips, float client_height_twips, const QColor& background,
                int interval_ms);
  // Painted at the top-left corner, one picture pixel to one screen pixel.
  void SetBackgroundPicture(const QString& resource);
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* timer_;
  QPixmap background_picture_;
};

// Shown first; its tick brings up the main window.
class StartScreen : public PictureWindow {
  Q_OBJECT

 public:
  explicit StartScreen(int interval_ms = kSplashInterval);
  QLabel* picture = nullptr;
  QLabel* versionLabel = nullptr;  // over the picture, in the interface's language
  QLabel* loadingLabel = nullptr;
};

// The exit screen; its tick ends the program.
// Shown last; its tick, or a click or any key before it, ends the program.
class ExitScreen : public PictureWindow {
  Q_OBJECT

 public:
  explicit ExitScreen(int interval_ms = kExitScreenInterval);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Skip();
};

// The hidden picture; its tick closes it.
class Egg : public PictureWindow {
  Q_OBJECT

 public:
  explicit Egg(int interval_ms = kEggInterval);
};

}  // namespace parlavo
