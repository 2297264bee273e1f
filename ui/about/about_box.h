#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace parlavo {

// "Version 1.0.0": plain decimal numbers, no spaces among them, no period at the end.
QString VersionLine(int major, int minor, int revision);

// The About box: title, version, description and copyright. Enter and Esc
// both press OK; closing it destroys it.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  QLabel* titleLabel = nullptr;
  QLabel* versionLabel = nullptr;
  QLabel* descriptionLabel = nullptr;
  QLabel* disclaimerLabel = nullptr;
  QPushButton* okButton = nullptr;

 private:
  static QString KeptDictionaryNote();
};

}  // namespace parlavo
