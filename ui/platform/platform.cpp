/*
 * Fills a Platform with the real dialogs, clock, program end and folders. The paths come from the
 * environment and from QCoreApplication, so the application object must exist before the call.
 */
#include "ui/platform/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QUrl>
#include <chrono>
#include <optional>

#include "cache/dictionary_cache.h"
#include "dictionary/phrase_table.h"

namespace parlavo {

Platform SystemPlatform() {
  // Platform holds bare pointers, so these are static to outlive every copy of it.
  static QtMessageBoxes messages;
  static QtFileDialogs files;
  Platform platform;
  platform.messages = &messages;
  platform.files = &files;
  platform.clock = [] {
    // Only differences between readings mean anything; setting the system's time does not shift
    // them.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  // Leaves every event loop; the windows are then destroyed without closing.
  platform.end_program = [](int exit_code) { QCoreApplication::exit(exit_code); };
  platform.open_file = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
  const auto variable = [](const char* name) {
    // A variable that is set but empty is passed on as an empty string, not as nullopt.
    return qEnvironmentVariableIsSet(name) ? std::optional<std::string>(qEnvironmentVariable(name).toStdString())
                                           : std::nullopt;
  };
  platform.dictionary_cache = DictionaryCache::DefaultFolder(variable("XDG_CACHE_HOME"), variable("HOME"));
  platform.settings_file =
      QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::applicationName()).fileName();
  platform.installed_data =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / PARLAVO_DATA_FROM_BIN;
  return platform;
}

}  // namespace parlavo
