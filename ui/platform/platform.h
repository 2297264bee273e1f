#pragma once

#include <functional>

#include "ui/platform/file_dialogs.h"
#include "ui/platform/message_boxes.h"

namespace parlavo {

// What the windows need from the system and tests must control.
struct Platform {
  MessageBoxes* messages = nullptr;
  FileDialogs* files = nullptr;
  std::function<double()> clock;  // monotonic seconds
};

// The real message boxes and the steady clock.
Platform SystemPlatform();

}  // namespace parlavo
