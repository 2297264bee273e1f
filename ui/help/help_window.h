#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace parlavo {

// The Help window: the annotated picture of the main window beside the five
// sections of user documentation. Closing it destroys it.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  QWidget* pictureArea = nullptr;
  QLabel* picture = nullptr;
  QPushButton* closeButton = nullptr;
};

}  // namespace parlavo
