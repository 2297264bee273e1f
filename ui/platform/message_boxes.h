#pragma once

#include <QString>

class QWidget;

namespace parlavo {

// For Save, Discard and Cancel: Yes is Save, No is Discard.
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Modal message boxes by button code: the low bits pick the buttons (0 OK,
// 3 Save, Discard and Cancel, 4 Yes and No), 16/32/48/64 the icon, 256 makes
// the second button the default. Tests answer through a fake.
class MessageBoxes {
 public:
  static constexpr int kYesNoQuestion = 36;
  static constexpr int kOkExclamation = 48;
  static constexpr int kOkInformation = 64;
  static constexpr int kYesNoExclamationDefaultNo = 308;
  static constexpr int kOkCritical = 16;
  static constexpr int kSaveDiscardCancel = 3 + 48;

  virtual ~MessageBoxes() = default;
  virtual MessageAnswer Show(QWidget* parent, const QString& prompt, const QString& title, int button_code) = 0;
};

class QtMessageBoxes : public MessageBoxes {
 public:
  MessageAnswer Show(QWidget* parent, const QString& prompt, const QString& title, int button_code) override;
};

}  // namespace parlavo
