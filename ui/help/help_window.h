#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace parlavo {

// How the Help window shows on a screen whose available area is
// `available`, with a frame of `frame` around it and scroll bars
// `scroll_bar` thick: its designed layout (`designed`: the texts beside the
// picture) where that fits across, if need be with a scroll bar downwards;
// else the texts under the picture (`stacked`). Either way as much as fits:
// the content scrolls downwards, and sideways only on a screen too narrow
// for the picture itself.
struct HelpWindowFit {
  QSize size;
  bool stacked = false;
  bool operator==(const HelpWindowFit&) const = default;
};
HelpWindowFit FitHelpWindow(QSize designed, QSize stacked, QSize available, QSize frame, int scroll_bar);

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
  // The texts beside the picture, as designed, or under it.
  void Arrange(bool stacked);
  QWidget* content_ = nullptr;
  struct Section {
    QLabel* heading;
    QPlainTextEdit* box;
    float top_twips;
  };
  std::vector<Section> sections_;
  QSize designed_, stacked_;
  bool frame_known_ = false;
};

}  // namespace parlavo
