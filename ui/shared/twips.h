#pragma once

#include <QRect>
#include <QWidget>

#include "ui/shared/twips_rect.h"

namespace parlavo {

// 1440 twips to the inch, at the screen's logical dots per inch.
class Twips {
 public:
  explicit Twips(double dots_per_inch = 96) : pixels_per_twip_(dots_per_inch / 1440.0) {}
  static Twips For(const QWidget* widget) { return Twips(widget->logicalDpiX()); }

  int ToPixels(double twips) const { return qRound(twips * pixels_per_twip_); }
  float FromPixels(int pixels) const { return static_cast<float>(pixels / pixels_per_twip_); }
  QRect ToPixels(const TwipsRect& r) const {
    return QRect(ToPixels(r.left), ToPixels(r.top), ToPixels(r.width), ToPixels(r.height));
  }
  QRect ToPixels(double left, double top, double width, double height) const {
    return ToPixels(TwipsRect{float(left), float(top), float(width), float(height)});
  }
  // Names a control and sets its geometry, given in twips.
  void Place(QWidget* widget, const char* name, double left, double top, double width, double height) const {
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(ToPixels(left, top, width, height));
  }

 private:
  double pixels_per_twip_;
};

}  // namespace parlavo
