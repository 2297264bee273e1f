#pragma once

// Small pieces the windows share.
#include <QFont>

class QColor;
class QWidget;

namespace parlavo {

// "MS Sans Serif", the windows' font; where it is missing the nearest sans
// serif stands in (see main.cpp).
QFont SansSerif(double points);

// A plain line: a widget filled with one colour.
QWidget* ColouredLine(QWidget* parent, const QColor& color);

// Moves a window, before it is shown, to the centre of its screen's free area.
void CentreOnScreen(QWidget* window);

}  // namespace parlavo
