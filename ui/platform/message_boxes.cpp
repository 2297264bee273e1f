#include "ui/platform/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace parlavo {

MessageAnswer QtMessageBoxes::Show(QWidget* parent, const QString& prompt, const QString& title, int button_code) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  QString text = prompt;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setText(text);
  switch (button_code & 0x70) {
    case 16:
      box.setIcon(QMessageBox::Critical);
      break;
    case 32:
      box.setIcon(QMessageBox::Question);
      break;
    case 48:
      box.setIcon(QMessageBox::Warning);
      break;
    case 64:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  const bool yes_no = (button_code & 0x7) == 4;
  if ((button_code & 0x7) == 3) {
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    if (answer == QMessageBox::Save) return MessageAnswer::Yes;
    return answer == QMessageBox::Discard ? MessageAnswer::No : MessageAnswer::Cancel;
  }
  if (yes_no) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton((button_code & 0x300) == 256 ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int answer = box.exec();
  if (!yes_no) return MessageAnswer::Ok;
  return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace parlavo
