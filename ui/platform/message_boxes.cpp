/*
 * Shows a modal message box for a MessageKind and turns the button pressed into a MessageAnswer.
 * Show fills in title, text and icon, then each button set runs the box in its own case and
 * returns; only the plain OK box leaves the switch and runs at the end. Sets with labels of their
 * own go through AskOfThree, which tells the buttons apart by pointer.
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

// The buttons of our own, translated as the message boxes' texts.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(parlavo::MessageBoxes)
};

// Three buttons of our own: the first is Yes and the default, the second
// Cancel and the escape, the third No.
MessageAnswer AskOfThree(QMessageBox& box, const QString& yes, const QString& cancel, const QString& no) {
  // The box owns the buttons, and their roles let the desktop's style place them, so this order
  // need not be the one on screen.
  QPushButton* accept = box.addButton(yes, QMessageBox::AcceptRole);
  QPushButton* reject = box.addButton(cancel, QMessageBox::RejectRole);
  QPushButton* other = box.addButton(no, QMessageBox::DestructiveRole);
  box.setDefaultButton(accept);
  box.setEscapeButton(reject);
  box.exec();
  if (box.clickedButton() == accept) return MessageAnswer::Yes;
  // Whatever is neither the first nor the third button, Escape included, answers Cancel: leaving a
  // WriteKeepWaitingDiscard box keeps waiting and discards nothing.
  return box.clickedButton() == other ? MessageAnswer::No : MessageAnswer::Cancel;
}

}  // namespace

MessageAnswer QtMessageBoxes::Show(QWidget* parent, const QString& prompt, const QString& title, MessageKind kind) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  QString text = prompt;
  // The pairs must go first: were each CR replaced before them, "a\r\nb" would become "a\n\nb",
  // with an empty line between.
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
    case MessageButtons::WriteKeepWaitingDiscard:
      return AskOfThree(box, Texts::tr("&Write"), Texts::tr("&Keep waiting"), Texts::tr("&Discard"));
    case MessageButtons::TranslateSaveAsItIsCancel:
      return AskOfThree(box, Texts::tr("&Translate and Save"), Texts::tr("Cancel"), Texts::tr("Save as It &Is"));
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // Only the button Enter presses depends on the kind; Escape answers No either way.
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
