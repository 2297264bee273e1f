/*
 * Keeps one step count for a list of text boxes and turns it into their font size. The three
 * actions, the boxes' zoom requests and the stored value all go through Set, which clamps, applies
 * and saves.
 */
#include "ui/main_window/text_zoom.h"

#include <QAction>
#include <QSettings>
#include <algorithm>

#include "ui/shared/text_box.h"

namespace parlavo {
namespace {

const QString kTextSizeKey = QStringLiteral("view/textSize");

}  // namespace

// 12 steps give 9.75 + 12 = 21.75 points; -8 is held at -5 and gives 4.75, so the size stays above
// zero.
double TextZoom::PointsFor(int steps) { return kDesignedPoints + std::clamp(steps, kFewest, kMost); }

TextZoom::TextZoom(QList<TextBox*> boxes, QAction* larger, QAction* smaller, QAction* designed, QString settings_file,
                   QObject* parent)
    : QObject(parent), boxes_(std::move(boxes)), settings_file_(std::move(settings_file)) {
  connect(larger, &QAction::triggered, this, [this] { Set(steps_ + 1); });
  connect(smaller, &QAction::triggered, this, [this] { Set(steps_ - 1); });
  connect(designed, &QAction::triggered, this, [this] { Set(0); });
  for (TextBox* box : boxes_) connect(box, &TextBox::zoomRequested, this, [this](int steps) { Set(steps_ + steps); });
  // A stored value that is no number reads as 0, the designed size.
  if (!settings_file_.isEmpty()) Set(QSettings(settings_file_, QSettings::IniFormat).value(kTextSizeKey, 0).toInt());
}

void TextZoom::Set(int steps) {
  steps = std::clamp(steps, kFewest, kMost);
  steps_ = steps;
  for (TextBox* box : boxes_) {
    QFont font = box->font();
    font.setPointSizeF(PointsFor(steps));
    box->setFont(font);
  }
  if (!settings_file_.isEmpty()) QSettings(settings_file_, QSettings::IniFormat).setValue(kTextSizeKey, steps);
}

}  // namespace parlavo
