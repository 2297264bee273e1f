#pragma once

#include <QString>

class QWidget;

namespace parlavo {

// For Save, Discard and Cancel: Yes is Save, No is Discard. For Write, Keep
// waiting and Discard: Yes is Write, Cancel is Keep waiting, No is Discard.
// For Translate and Save, Save as It Is and Cancel: Yes is Translate and
// Save, No is Save as It Is.
enum class MessageAnswer { Ok, Yes, No, Cancel };

enum class MessageButtons { Ok, YesNo, SaveDiscardCancel, WriteKeepWaitingDiscard, TranslateSaveAsItIsCancel };
enum class MessageIcon { None, Critical, Question, Warning, Information };

// A message box's buttons and icon, by what the box says.
struct MessageKind {
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  bool no_by_default = false;  // Yes and No: No is the default button
  bool operator==(const MessageKind&) const = default;

  static constexpr MessageKind Information() { return {MessageButtons::Ok, MessageIcon::Information}; }
  static constexpr MessageKind Warning() { return {MessageButtons::Ok, MessageIcon::Warning}; }
  static constexpr MessageKind Critical() { return {MessageButtons::Ok, MessageIcon::Critical}; }
  static constexpr MessageKind Question() { return {MessageButtons::YesNo, MessageIcon::Question}; }
  static constexpr MessageKind WarningQuestionDefaultNo() {
    return {MessageButtons::YesNo, MessageIcon::Warning, true};
  }
  static constexpr MessageKind SaveDiscardCancel() { return {MessageButtons::SaveDiscardCancel, MessageIcon::Warning}; }
  static constexpr MessageKind WriteKeepWaitingDiscard() {
    return {MessageButtons::WriteKeepWaitingDiscard, MessageIcon::Question};
  }
  static constexpr MessageKind TranslateSaveAsItIsCancel() {
    return {MessageButtons::TranslateSaveAsItIsCancel, MessageIcon::Question};
  }
};

// Modal message boxes. Tests answer through a fake.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual MessageAnswer Show(QWidget* parent, const QString& prompt, const QString& title, MessageKind kind) = 0;
};

class QtMessageBoxes : public MessageBoxes {
 public:
  MessageAnswer Show(QWidget* parent, const QString& prompt, const QString& title, MessageKind kind) override;
};

}  // namespace parlavo
