#include "ui/platform/platform.h"

#include <chrono>

namespace parlavo {

Platform SystemPlatform() {
  static QtMessageBoxes messages;
  static QtFileDialogs files;
  Platform platform;
  platform.messages = &messages;
  platform.files = &files;
  platform.clock = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  return platform;
}

}  // namespace parlavo
