#pragma once

// The size of the text in the two boxes: Ctrl+Plus, Ctrl+Minus and
// Ctrl+wheel change it by a point, Ctrl+0 brings back the designed size;
// it is remembered between starts.
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QPlainTextEdit;

namespace parlavo {

class TextBox;

class TextZoom : public QObject {
  Q_OBJECT

 public:
  static constexpr double kDesignedPoints = 9.75;
  static constexpr int kFewest = -5, kMost = 30;  // steps from the designed size

  // The designed size moved by `steps` points, within the bounds.
  static double PointsFor(int steps);

  TextZoom(QList<TextBox*> boxes, QAction* larger, QAction* smaller, QAction* designed, QString settings_file,
           QObject* parent);
  int steps() const { return steps_; }

 private:
  void Set(int steps);

  QList<TextBox*> boxes_;
  QString settings_file_;
  int steps_ = 0;
};

}  // namespace parlavo
