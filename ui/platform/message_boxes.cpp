/*
 * Puts a modal box on screen and turns the button pressed into a MessageAnswer. Show sets what all
 * boxes share, then the branch for the kind's buttons runs the box and returns; plain OK boxes
 * leave the switch and are run at the end. Escape is tied to the choice that commits to least:
 * Cancel, Keep waiting, or No.
 */
#include "ui/platform/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace parlavo {
namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer QtMessageBoxes::Show(QWidget* parent, const QString& prompt, const QString& title, MessageKind kind) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  QString text = prompt;
  // The pair is replaced first: "a\r\nb" becomes "a\nb", whereas replacing single CRs first would
  // leave two line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setText(text);
  box.setIcon(IconOf(kind.icon));
  switch (kind.buttons) {
    case MessageButtons::SaveDiscardCancel: {
      box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Save);
      box.setEscapeButton(QMessageBox::Cancel);
      const int answer = box.exec();
      if (answer == QMessageBox::Save) return MessageAnswer::Yes;
      return answer == QMessageBox::Discard ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    case MessageButtons::WriteKeepWaitingDiscard: {
      QPushButton* write =
          box.addButton(QCoreApplication::translate("parlavo::MessageBoxes", "&Write"), QMessageBox::AcceptRole);
      QPushButton* keep =
          box.addButton(QCoreApplication::translate("parlavo::MessageBoxes", "&Keep waiting"), QMessageBox::RejectRole);
      QPushButton* discard =
          box.addButton(QCoreApplication::translate("parlavo::MessageBoxes", "&Discard"), QMessageBox::DestructiveRole);
      box.setDefaultButton(write);
      box.setEscapeButton(keep);
      box.exec();
      // Buttons added with their own text have no standard code for exec to return, so the clicked
      // button itself is compared. Anything but Write or Discard counts as Keep waiting.
      if (box.clickedButton() == write) return MessageAnswer::Yes;
      return box.clickedButton() == discard ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // The only branch that reads no_by_default; the other kinds ignore it.
      box.setDefaultButton(kind.no_by_default ? QMessageBox::No : QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    case MessageButtons::Ok:
      break;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return MessageAnswer::Ok;
}

}  // namespace parlavo
