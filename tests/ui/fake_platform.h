#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/platform/platform.h"

namespace parlavo::test {

// Records every message and answers from a queue (when none is queued: OK,
// Yes to a Yes-or-No question, Cancel to Save, Discard or Cancel, and Keep
// waiting to Write, Keep waiting or Discard).
class FakeMessageBoxes : public MessageBoxes {
 public:
  struct Shown {
    QString prompt, title;
    MessageKind kind;
  };
  MessageAnswer Show(QWidget*, const QString& prompt, const QString& title, MessageKind kind) override {
    shown.push_back({prompt, title, kind});
    if (while_shown) while_shown();
    if (answers.empty()) {
      if (kind.buttons == MessageButtons::SaveDiscardCancel || kind.buttons == MessageButtons::WriteKeepWaitingDiscard)
        return MessageAnswer::Cancel;
      return kind.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::vector<Shown> shown;
  std::deque<MessageAnswer> answers;
  std::function<void()> while_shown;  // what happens while a box is up
};

// Answers each dialog from a queue (cancel when empty) and records the
// settings it was shown with.
class FakeFileDialogs : public FileDialogs {
 public:
  std::optional<QString> ShowOpen(QWidget*, const CommonDialog& dialog) override { return Answer(dialog); }
  std::optional<QString> ShowSave(QWidget*, const CommonDialog& dialog) override { return Answer(dialog); }
  std::deque<QString> answers;  // an empty one cancels
  std::vector<CommonDialog> shown;

 private:
  std::optional<QString> Answer(const CommonDialog& dialog) {
    shown.push_back(dialog);
    if (answers.empty()) return std::nullopt;
    const QString answer = answers.front();
    answers.pop_front();
    if (answer.isEmpty()) return std::nullopt;
    return answer;
  }
};

struct FakePlatform {
  FakeMessageBoxes messages;
  FakeFileDialogs files;
  double now = 1000;
  double run_rate = 0;          // characters a second: 0, the engine's
  std::vector<int> ended;       // the exit code of each request to end the program
  std::vector<QString> opened;  // each file the desktop was asked to open
  bool opens = true;            // whether the desktop has a program for it
  FileSeams seams;
  Platform platform() {
    Platform p;
    p.messages = &messages;
    p.files = &files;
    p.clock = [this] { return now; };
    p.end_program = [this](int code) { ended.push_back(code); };
    p.open_file = [this](const QString& path) {
      opened.push_back(path);
      return opens;
    };
    p.seams = &seams;
    p.run_rate = run_rate;
    return p;
  }
};

}  // namespace parlavo::test
