#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "ui/platform/platform.h"

namespace parlavo::test {

// Records every message and answers from a queue (OK, or Yes when none is queued).
class FakeMessageBoxes : public MessageBoxes {
 public:
  struct Shown {
    QString prompt, title;
    int button_code;
  };
  MessageAnswer Show(QWidget*, const QString& prompt, const QString& title, int button_code) override {
    shown.push_back({prompt, title, button_code});
    if (answers.empty()) return (button_code & 7) == 4 ? MessageAnswer::Yes : MessageAnswer::Ok;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::vector<Shown> shown;
  std::deque<MessageAnswer> answers;
};

struct FakePlatform {
  FakeMessageBoxes messages;
  double now = 1000;
  Platform platform() {
    Platform p;
    p.messages = &messages;
    p.clock = [this] { return now; };
    return p;
  }
};

}  // namespace parlavo::test
