#pragma once

#include <QSize>
#include <QString>

class QTimer;
class QWidget;

namespace parlavo {

// The main window's outer size and place: the designed size in twips,
// fitted to a small screen, corrected once the window manager tells the
// frame, and with a settings file the size and place the user left.
class WindowGeometry {
 public:
  WindowGeometry(QWidget* window, QString settings_file);

  // A size of 0 keeps that side as it is.
  void SetOuterSizeTwips(float width, float height);
  void FitToScreen();
  // The outer size and place the user left, where they still fit a screen.
  void Restore();
  // A window manager tells the frame only once the window is up.
  void CorrectForFrame();
  // Moved or resized: written once it rests.
  void Changed();
  // Before the window goes: what has not been written yet.
  void SaveIfPending();

 private:
  void Save();

  QWidget* window_;
  QString settings_file_;
  QSize wanted_outer_size_;  // pixels; corrected once the frame is known
  bool frame_corrected_ = false;
  QTimer* saver_ = nullptr;  // with a settings file
};

}  // namespace parlavo
