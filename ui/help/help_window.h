#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace parlavo {

// The size of a window designed at `designed` on a screen whose available
// area is `available`, a frame of `frame` around it: the designed size where
// it fits, else as much as fits (its content then scrolls).
QSize FittedWindowSize(QSize designed, QSize available, QSize frame);

// The Help window: the annotated picture of the main window beside the five
// sections of user documentation. Closing it destroys it.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  QScrollArea* scrollArea = nullptr;  // holds the designed content
  QWidget* pictureArea = nullptr;
  QLabel* picture = nullptr;
  QPushButton* closeButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void FitToScreen();
  QSize designed_;
  bool frame_known_ = false;
};

}  // namespace parlavo
