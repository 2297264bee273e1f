#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "ui/platform/file_dialogs.h"
#include "ui/platform/file_seams.h"
#include "ui/platform/message_boxes.h"

namespace parlavo {

// What the windows need from the system and tests must control.
struct Platform {
  MessageBoxes* messages = nullptr;
  FileDialogs* files = nullptr;
  std::function<double()> clock;  // monotonic seconds
  // Ends the program at once: no window runs a closing step, nothing is saved.
  std::function<void(int exit_code)> end_program;
  // Opens a file in the desktop's program for its kind: false when none could.
  std::function<bool(const QString& path)> open_file;
  // Where images of large dictionaries are kept between starts; empty: nowhere.
  std::filesystem::path dictionary_cache;
  // Where the window's choices (kept punctuation) are remembered between
  // starts, in the INI format; empty: nowhere.
  QString settings_file;
  // The installed phrase table's folder, used when the working folder has
  // none; empty: none.
  std::filesystem::path installed_data;  // the installed phrase table's folder
  FileSeams* seams = nullptr;            // tests' only
  // How fast the window's runs are taken to be, in characters a second,
  // for the question before a large text; 0: the engine's measured rate.
  double run_rate = 0;
};

// The real message boxes, the steady clock and the application's end.
Platform SystemPlatform();

}  // namespace parlavo
